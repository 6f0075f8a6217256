#pragma once

#include <memory>
#include <vector>

class CGBGradeConverter;

// The letter scale a new traditional subject gets by default: 13 letters from A+ (97.5)
// down to F (0), then 5 empty entries.
std::vector<std::shared_ptr<CGBGradeConverter>> DefaultLetterScale();
