/*
 * Describes the comments view to the class window, under the same command id that CommentsCommands
 * looks up, with a factory that builds it on the window's document.
 */
#include "comments/ui/CommentsViews.h"

#include "comments/ui/CGBCommentsView.h"
#include "resources/CommandIds.h"
#include "resources/ContextBarIds.h"
#include "shell/ClassWindow.h"

std::vector<ClassView> CommentsViews::Entries()
{
    ClassView comments = ClassView::Tool(QStringLiteral("Report Comments"), CONTEXT_BAR_NONE, ID_GRADING_REPORT_COMMENTS);
    comments.makeWidget = [](ClassWindow& frame) -> QWidget* { return new CGBCommentsView(*frame.Document()); };
    return {comments};
}
