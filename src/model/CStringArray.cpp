/*
 * Passes the texts through the archive as one list.
 */
#include "model/CStringArray.h"

#include "platform/Archive.h"

void CStringArray::Serialize(Archive& ar)
{
    ar.IoTextList(m_strings);
}
