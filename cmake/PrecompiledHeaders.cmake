# Precompiled headers (MARKLOW_PCH=ON, as continuous integration builds): the Qt and
# standard headers most sources include are parsed once per target instead of once per
# translation unit. A target's header must be built with the target's own flags, so each
# library and program precompiles its own; the core test programs, which share their flags,
# share one. The sources still include what they use: the ordinary build, without these
# headers, is the one that notices a missing #include.

set(MARKLOW_PCH_CORE_HEADERS
  <algorithm> <array> <cstdint> <cstdio> <functional> <map> <memory> <optional> <vector>
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QJsonArray>
  <QJsonDocument> <QJsonObject> <QList> <QString> <QStringList>)

set(MARKLOW_PCH_UI_HEADERS
  ${MARKLOW_PCH_CORE_HEADERS}
  <QApplication> <QCheckBox> <QDialog> <QDialogButtonBox> <QFontMetrics> <QFormLayout>
  <QGridLayout> <QHBoxLayout> <QLabel> <QLineEdit> <QPainter> <QPlainTextEdit> <QPrinter>
  <QPushButton> <QRadioButton> <QScrollArea> <QVBoxLayout> <QWidget>)

set(MARKLOW_PCH_TEST_HEADERS <gtest/gtest.h>)

# Precompiles HEADERS for TARGET when MARKLOW_PCH is on.
function(marklow_precompile target)
  if(MARKLOW_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# Lets TARGET use the precompiled headers of FROM, built with the same flags.
function(marklow_precompile_reuse target from)
  if(MARKLOW_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
