#pragma once

#include <cstdint>

// What the class decides about its own file: the backup copy on close and the slot the
// next one takes, and whether a shortcut to the file is offered or was made.
struct FileSettings {
    std::uint8_t autoBackup = 1;
    int backupSlot = 0;
    std::uint8_t offerShortcut = 1;
    std::uint8_t shortcutMade = 0;
};
