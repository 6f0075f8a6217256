#pragma once

#include "document/StructureEditor.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLineEdit;

// "Change Categroy Information": one row per category of the subject, its name (edit
// 5000 + 3k, 30 characters or 50 in a standards-based class), its cell width in
// characters with "0" for the automatic width (edit 5001 + 3k) and whether it is left
// out of the averages (check box 5002 + 3k). The rows scroll when there are many.
class CGBDIALOGCHANGCATINFO : public QDialog
{
    Q_OBJECT
public:
    CGBDIALOGCHANGCATINFO(const std::vector<CategoryInfoRow>& rows, bool standardsBased, QWidget* parent = nullptr);

    std::vector<CategoryInfoRow> Rows() const;

private:
    struct RowFields {
        QLineEdit* name;
        QLineEdit* width;
        QCheckBox* excluded;
    };
    std::vector<RowFields> m_rows;
};
