#pragma once

#include <memory>

class CGDoc;

// A generated class of three subjects whose only late mark is on a score of the middle
// one, which is the subject in front; its grades not yet calculated.
std::unique_ptr<CGDoc> LateMarksInTheMiddleSubject(int students);
