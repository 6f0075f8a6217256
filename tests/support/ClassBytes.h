#pragma once

#include "document/CGDoc.h"
#include "platform/Archive.h"

#include <QByteArray>

// The bytes the class file holds of the class as it stands. Every write moves the class
// to its next backup letter: the letter is put back, so that an unchanged class writes the
// same bytes again. The class is left unmodified.
inline QByteArray ClassBytes(CGDoc& doc)
{
    const auto slot = doc.m_file.backupSlot;
    Archive ar;
    doc.Serialize(ar);
    doc.m_file.backupSlot = slot;
    return ar.TakeBytes();
}
