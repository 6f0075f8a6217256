#pragma once

#include <QDialog>

// Report Comments asks what to edit: "Show Comments List" (accepted) opens the comments
// view, "Comments for this Student Only" (rejected) the student's own comment.
class CGBDailogCommentsType : public QDialog
{
public:
    explicit CGBDailogCommentsType(QWidget* parent = nullptr);
};
