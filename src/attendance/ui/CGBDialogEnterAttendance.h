#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// "Set Attendance Codes": edits a working copy of the class's codes. Edit and Delete work
// on the selected line (without one they ask for a selection); Add appends. OK hands the
// list back to Change Codes; Cancel drops it.
class CGBDialogEnterAttendance : public QDialog
{
    Q_OBJECT
public:
    static const QString kSelectCode;

    explicit CGBDialogEnterAttendance(const QStringList& codes, QWidget* parent = nullptr);

    const QStringList& Codes() const { return m_codes; }

private:
    void OnEdit();
    void OnAdd();
    void OnDelete();
    // The selected line; -1 after the message when none is.
    int SelectedLine() const;

    QStringList m_codes;
    QListWidget* m_list;
};
