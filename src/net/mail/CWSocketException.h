#pragma once

#include <QString>

// A failed socket call: the system's error number and what was being done.
class CWSocketException
{
public:
    CWSocketException(int error, const QString& what);

    int m_error;
    // The call that failed and the system's text for the error.
    QString GetErrorMessage() const { return m_text; }

private:
    QString m_text;
};
