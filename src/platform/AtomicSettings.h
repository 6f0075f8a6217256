#pragma once

#include <QSettings>

// Settings whose file is only ever replaced by a whole new one. QSettings writes its file
// through a buffered temporary file and does not see when the last of it fails to reach the
// disk (a full disk): it would put a cut-off file, often an empty one, in the old one's
// place. Here the old file keeps a second name (a hard link: no byte copied, so it works
// on a full disk) while QSettings writes; the new file is then read back, and when it does
// not hold every setting the old one is put back. Writers of the same file in other
// processes wait for each other (a lock file beside it), so a write reported done stays.
class AtomicSettings : public QSettings
{
public:
    using QSettings::QSettings;
    ~AtomicSettings() override;
    AtomicSettings(const AtomicSettings&) = delete;
    AtomicSettings& operator=(const AtomicSettings&) = delete;

    // Writes the changes not yet written; false, with the earlier file as it was, when the
    // new one could not be written whole.
    bool Save();
    // While held, the write QSettings asks for once the event loop is idle waits for Save.
    void Hold(bool held) { m_held = held; }

protected:
    // The write QSettings asks for once the event loop is idle goes through Save().
    bool event(QEvent* event) override;

private:
    // Whether the file on disk holds every setting kept here, as kept here.
    bool FileHoldsEverySetting();

    bool m_held = false;
};
