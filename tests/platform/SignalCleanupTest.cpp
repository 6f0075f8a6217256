#include "platform/ScratchFolder.h"
#include "platform/SignalCleanup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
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

namespace {

// Reads a line the child program wrote to the pipe.
QString ReadLine(int fd)
{
    QByteArray line;
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return QString::fromUtf8(line);
}

// In a child program whose temporary folder is `temp`: makes a scratch folder of the prefix
// with `files` files in it and writes its path to `out`.
void MakeScratchFolder(const QString& temp, int files, int out, std::optional<ScratchFolder>& folder)
{
    qputenv("TMPDIR", QFile::encodeName(temp));
    folder.emplace(QStringLiteral("marklow-test"));
    for (int i = 0; i < files; ++i)
        Touch(folder->FilePath(QStringLiteral("page-%1.html").arg(i)));
    const QByteArray line = QFile::encodeName(folder->Path()) + '\n';
    if (::write(out, line.constData(), std::size_t(line.size())) != line.size())
        _exit(1);
}

} // namespace

// A run ended by a signal sent twice at once (as `timeout` and impatient teachers do) still
// removes its whole temporary folder: the second signal, come to another thread while the
// first one's handler runs, does not end the program half-way.
TEST(SignalCleanup, ASignalSentTwiceRemovesTheWholeFolder)
{
    constexpr int kFiles = 10000;
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::optional<ScratchFolder> folder;
        MakeScratchFolder(temp.path(), kFiles, pipeEnds[1], folder);
        std::thread other([] {
            for (;;)
                ::pause();
        });
        for (;;)
            ::pause();
    }
    ::close(pipeEnds[1]);
    const QString folder = ReadLine(pipeEnds[0]);
    ::close(pipeEnds[0]);
    ASSERT_FALSE(folder.isEmpty());
    // The second signal as the handler of the first is removing the files: sent at once, it
    // would be one signal with the first.
    ::kill(child, SIGINT);
    while (QDir(folder).count() == std::size_t(kFiles) + 2)
        QThread::usleep(100);
    ::kill(child, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_FALSE(QFileInfo::exists(folder)) << QDir(folder).count() << " entries left";
}

// What a run killed outright (SIGKILL) left goes when the next run of the same program makes
// its folder; the folder of a run still going, those of other programs and the user's own
// of a look-alike name stay.
TEST(ScratchFolder, ARunRemovesWhatKilledRunsLeft)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString other = temp.filePath(QStringLiteral("other-AbC123"));
    const QString mine = temp.filePath(QStringLiteral("marklow-test-mydocs"));
    for (const QString& folder : {other, mine})
        ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(Touch(mine + QStringLiteral("/notes.txt")));
    const timespec old[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
    for (const QString& folder : {other, mine})
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), old, 0), 0);

    const auto start = [&temp](int out, bool killed) {
        const pid_t child = fork();
        if (child != 0)
            return child;
        std::optional<ScratchFolder> folder;
        MakeScratchFolder(temp.path(), 3, out, folder);
        if (killed)
            ::raise(SIGKILL);
        char c = 0;
        const auto got = ::read(out, &c, 1);
        folder.reset();
        _exit(int(got));
    };
    int killedPipe[2];
    int runningPipe[2];
    ASSERT_EQ(::pipe(killedPipe), 0);
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, runningPipe), 0);
    const pid_t killed = start(killedPipe[1], true);
    const pid_t running = start(runningPipe[1], false);
    ASSERT_GT(killed, 0);
    ASSERT_GT(running, 0);
    const QString killedFolder = ReadLine(killedPipe[0]);
    const QString runningFolder = ReadLine(runningPipe[0]);
    ASSERT_EQ(waitpid(killed, nullptr, 0), killed);
    ASSERT_TRUE(QFileInfo::exists(killedFolder));
    QThread::msleep(100);

    int nextPipe[2];
    ASSERT_EQ(::pipe(nextPipe), 0);
    const pid_t next = fork();
    ASSERT_GE(next, 0);
    if (next == 0) {
        std::optional<ScratchFolder> folder;
        MakeScratchFolder(temp.path(), 0, nextPipe[1], folder);
        // Forked programs draw the same random names: this one's may be the killed one's.
        folder.reset();
        _exit(0);
    }
    ReadLine(nextPipe[0]);
    ASSERT_EQ(waitpid(next, nullptr, 0), next);
    EXPECT_FALSE(QFileInfo::exists(killedFolder));
    EXPECT_TRUE(QFileInfo::exists(runningFolder));
    EXPECT_TRUE(QFileInfo::exists(other));
    EXPECT_TRUE(QFileInfo::exists(mine + QStringLiteral("/notes.txt")));

    ASSERT_EQ(::write(runningPipe[0], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(running, &status, 0), running);
    EXPECT_FALSE(QFileInfo::exists(runningFolder));
    for (const int fd : {killedPipe[0], killedPipe[1], runningPipe[0], runningPipe[1], nextPipe[0], nextPipe[1]})
        ::close(fd);
}
