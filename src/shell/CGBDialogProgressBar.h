#pragma once

#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;

// The small window that a long mail or web job shows while it works through the students
// of a class: a line of text over a bar of 0 to 100. It has no buttons and no cancel; it
// is on the screen as soon as it exists, and the job closes it with OnCancel. A job works
// only while no other window waits for the teacher: when a dialog or message comes up (the
// results of the run, a question after it) the window steps aside, and Resume brings it
// back once the job works again.
class CGBDialogProgressBar : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogProgressBar(const QString& text, QWidget* parent = nullptr);

    // The bar's step for a job over `count` students: 100 / count, 0 without students.
    static int StepFor(int count);

    QString Text() const;
    QProgressBar* Progress() const { return m_progress; }
    void SetStep(int step) { m_step = step; }
    // Advances the bar by one step and paints it at once.
    void StepIt();
    // Closes the window; the job is done.
    void OnCancel();
    // Shows the window again when it stepped aside for another dialog.
    void Resume();

    // For a job the teacher may stop: a Cancel button (Escape does the same), and the
    // window keeps the rest of the program from input while it is up.
    void OfferCancel();
    bool Cancelled() const { return m_cancelled; }

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_text;
    QProgressBar* m_progress;
    QPushButton* m_cancel = nullptr;
    int m_step = 10;
    bool m_cancelled = false;
    bool m_steppedAside = false;
};
