/*
 * Measures how long CQubSMTPMessage takes to assemble a mail with a large attachment. The file is
 * written once before timing starts, and each iteration then builds a new message from it and asks
 * for its data; nothing is sent.
 */
#include "net/mail/CQubSMTPMessage.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Building a report mail with a 5 MB attachment: the file read, base64 with line
// breaks, the quoted-printable text and dot-stuffing, all in memory before MAIL FROM.
static void BM_MailMessageWithAttachment(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.mkb"));
    QByteArray content(5 * 1024 * 1024, '\0');
    // Computed rather than random, so each run encodes the same bytes, beginning 0x00, 0x9E, 0x3C.
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char((i * 2654435761u) >> 24);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        state.SkipWithError("could not write the attachment");
        return;
    }
    // Closing flushes what QFile still buffers, so the whole content is on disk before a message
    // uses the path.
    file.close();

    for (auto _ : state) {
        CQubSMTPMessage message;
        message.m_from = CQubSMTPAddress(QStringLiteral("Ann Lee"), QStringLiteral("teacher@school.test"));
        message.m_to = {CQubSMTPAddress(QString(), QStringLiteral("parent@home.test"))};
        message.m_subject = QStringLiteral("Progress report for Lee, Ann");
        message.SetTextBody(QStringLiteral("Dear parent,\n\nPlease find the class file attached.\n"));
        CQubSMTPBodyPart attachment;
        attachment.SetFilename(path);
        message.AddBodyPart(attachment);
        benchmark::DoNotOptimize(message.GetData());
    }
    // The rate counts attachment bytes before encoding, not the longer base64 text.
    state.SetBytesProcessed(state.iterations() * content.size());
}
BENCHMARK(BM_MailMessageWithAttachment)->Unit(benchmark::kMillisecond);
