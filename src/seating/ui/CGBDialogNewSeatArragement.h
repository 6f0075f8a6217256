#pragma once

#include "seating/ui/CGBDialogSeatingEntry.h"

#include <optional>

// "Name Seating Arrangement": the name, at most 15 characters, under which Add this
// Arrangement lists the seats as they are.
class CGBDialogNewSeatArragement : public CGBDialogSeatingEntry
{
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 15;

    explicit CGBDialogNewSeatArragement(QWidget* parent = nullptr);

    QString Name() const;
    // Shows the dialog: the name after OK (empty names too), nothing after Cancel.
    static std::optional<QString> Ask(QWidget* parent);
};
