#pragma once

#include "platform/ArchiveObject.h"

#include <cstdint>

// Base of every editable record that a grid shows (score and header cells, student
// names, assignment records, attendance day columns). An edit begins, can be cancelled
// and ends; the base does nothing for any of them.
class CGBAbstractCell : public ArchiveObject
{
public:
    virtual void Clear() { }
    // The record holds nothing that Clear would empty.
    virtual bool HoldsNothing() const { return true; }
    virtual void EndEdit() { }
    virtual void CancelEdit() { }
    virtual void BeginEdit() { }

    std::uint8_t m_editing = 0;
};
