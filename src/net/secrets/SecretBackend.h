#pragma once

#include <QString>

#include <optional>

// A place that keeps secrets by name: the desktop keyring or an owner-only file.
class SecretBackend
{
public:
    // Late: the keyring did not answer in time; a write or removal is still made when it does.
    enum class Result { Done, NotFound, Unavailable, Late };

    virtual ~SecretBackend() = default;

    // The secret kept under the name; `result` says why there is none.
    virtual std::optional<QString> Read(const QString& name, Result& result) = 0;
    virtual Result Write(const QString& name, const QString& secret) = 0;
    virtual Result Remove(const QString& name) = 0;
    // The file the secrets are kept in, for the teacher to be told; empty for a place
    // that is not a file.
    virtual QString FilePath() const { return QString(); }
};
