#pragma once

#include "document/ClassFileRegistry.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <memory>

// A record written as the class file writes it: through an object reference.
template <typename T>
QByteArray ObjectBytes(T& record)
{
    Archive ar;
    ar.WriteObject(&record);
    return ar.TakeBytes();
}

// The record read back from its object reference; every byte must be used.
template <typename T>
std::unique_ptr<T> ReadObject(const QByteArray& bytes)
{
    Archive ar(bytes, ClassFileRegistry());
    auto record = ar.ReadOwned<T>();
    EXPECT_EQ(ar.Remaining(), 0);
    return record;
}

// Write, read, write again: the second write must give the same bytes.
template <typename T>
std::unique_ptr<T> ExpectByteRoundTrip(T& record)
{
    const QByteArray first = ObjectBytes(record);
    auto copy = ReadObject<T>(first);
    EXPECT_TRUE(copy);
    if (copy) {
        EXPECT_EQ(ObjectBytes(*copy), first);
    }
    return copy;
}
