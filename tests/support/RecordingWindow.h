#pragma once

#include "model/ClassObserver.h"

// A class window that counts what the core tells it.
class RecordingWindow : public ClassObserver
{
public:
    void ClassModified() override { ++modified; }
    void EndEdit() override { ++editsEnded; }
    void ClearSelection() override { ++selectionsCleared; }
    void Repaint() override { ++repaints; }

    int modified = 0;
    int editsEnded = 0;
    int selectionsCleared = 0;
    int repaints = 0;
};
