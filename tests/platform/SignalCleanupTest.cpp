#include "platform/SignalCleanup.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool Touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("partial") == 7;
}

} // namespace

// A program ended by a signal removes the files registered at that moment, not those whose
// registration ended, and still ends by that signal.
TEST(SignalCleanup, ASignalRemovesTheRegisteredFilesAndEndsTheProgram)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString partial = dir.filePath(QStringLiteral(".report-AbC123.pdf"));
        const QString ended = dir.filePath(QStringLiteral(".report-XyZ789.pdf"));
        ASSERT_TRUE(Touch(partial) && Touch(ended));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::optional<SignalCleanup> done(std::in_place, ended);
            const SignalCleanup cleanup(partial);
            done.reset();
            ::raise(signal);
            _exit(cleanup.Registered() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << signal << ": exit " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_FALSE(QFile::exists(partial)) << signal;
        EXPECT_TRUE(QFile::exists(ended)) << signal;
    }
}
