#pragma once

#include "shell/CommandSet.h"

class CChildFrame;

// The class window's place in the command route: the category items of the pop-up
// menus (6500 .. 6520), the grid bar's "Display Student ID's", and Class > Reset Seats,
// which the class window never shows.
class ClassWindowCommands : public CommandSet
{
public:
    explicit ClassWindowCommands(CChildFrame& frame);
};
