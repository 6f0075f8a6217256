/*
 * Streams both floats in one fixed order, which defines the record's byte layout.
 */
#include "model/CGBCloneDropData.h"

#include "platform/Archive.h"

void CGBCloneDropData::Serialize(Archive& ar)
{
    ar.Io(m_second);
    ar.Io(m_first);
}
