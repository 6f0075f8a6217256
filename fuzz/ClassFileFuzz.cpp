// Feeds arbitrary bytes to the class-file reader. Every input must either be refused
// cleanly or give a class that saves and opens again.

#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "platform/Prompt.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

// Answers every question with its first button and asks for no file.
class SilentPrompt : public Prompt
{
public:
    Answer Ask(const QString&, const QString&, Icon, Buttons buttons) override
    {
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
    }
    std::optional<QString> AskFileName(const FileRequest&) override { return std::nullopt; }
};

SilentPrompt g_prompt;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    AppState::Global().prompt = &g_prompt;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CGDoc doc{AppState::Global()};
    if (!doc.ReadClassFile(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    CGDoc again{AppState::Global()};
    if (!again.ReadClassFile(doc.WriteClassFile()))
        std::abort(); // a class that opened must open again once saved
    return 0;
}
