#include "support/ClassBuilder.h"

#include "model/CGBGradeConverter.h"

#include <utility>

namespace {

constexpr int kLetterScaleEntries = 18;

} // namespace

std::vector<std::shared_ptr<CGBGradeConverter>> DefaultLetterScale()
{
    const std::pair<const char*, float> letters[] = {{"A+", 97.5f}, {"A", 93.5f}, {"A-", 89.5f}, {"B+", 87.5f},
        {"B", 83.5f}, {"B-", 79.5f}, {"C+", 77.5f}, {"C", 73.5f}, {"C-", 69.5f}, {"D+", 67.5f}, {"D", 63.5f},
        {"D-", 59.5f}, {"F", 0.0f}};
    std::vector<std::shared_ptr<CGBGradeConverter>> scale;
    for (const auto& [letter, minimum] : letters) {
        scale.push_back(std::make_shared<CGBGradeConverter>());
        scale.back()->Set(QString::fromLatin1(letter), minimum);
    }
    while (scale.size() < kLetterScaleEntries)
        scale.push_back(std::make_shared<CGBGradeConverter>());
    return scale;
}
