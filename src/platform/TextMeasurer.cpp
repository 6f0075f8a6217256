#include "platform/TextMeasurer.h"

#include <algorithm>

qsizetype TextMeasurer::FittingLength(QStringView text, int width) const
{
    const auto fits = [&](qsizetype length) { return Width(text.left(length).toString()) <= width; };
    // The longest fitting length is at least `fitting`; once doubling stops, less than `tooLong`.
    qsizetype fitting = 0;
    qsizetype tooLong = std::min<qsizetype>(1, text.size());
    while (tooLong > fitting && fits(tooLong)) {
        fitting = tooLong;
        tooLong = std::min(2 * tooLong, text.size());
    }
    if (tooLong == fitting)
        return fitting;
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        (fits(middle) ? fitting : tooLong) = middle;
    }
    return fitting;
}
