#pragma once

#include "platform/ProgramName.h"

#include <QString>

// The title and the maker's addresses every web command shares.
namespace WebTexts {

inline const QString& kTitle = ProgramName::kTitle;
inline const QString kSupportAddress = QStringLiteral("support@rudodiruv.example");

} // namespace WebTexts
