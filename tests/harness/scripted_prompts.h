#pragma once
#include "platform/prompts.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// Records every box a window shows and answers questions and inputs from
// queues. A question or input with nothing queued fails the test.
class ScriptedPrompts : public Prompts {
public:
    enum class Kind { Info, Warning, Error, Question, Confirm, Input };
    struct Shown {
        Kind kind;
        QString text;
    };

    void info(const QString &text, const QString &title) override;
    void warning(const QString &text, const QString &title) override;
    void error(const QString &text, const QString &title) override;
    bool question(const QString &text, const QString &title) override;
    bool confirm(const QString &text, const QString &title) override;
    std::optional<QString> input(const QString &title, const QString &label, const QString &initial) override;

    // Queued answers: yes/no and ok/cancel share one queue.
    void answer(bool yes) { m_answers.enqueue(yes); }
    void answerInput(const QString &text) { m_inputs.enqueue(text); }
    void cancelInput() { m_inputs.enqueue(std::nullopt); }

    QList<Shown> shown;
    QStringList texts() const;
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    bool saw(const QString &text) const { return texts().contains(text); }
    int pendingAnswers() const { return int(m_answers.size() + m_inputs.size()); }
    void clear() { shown.clear(); }

private:
    QQueue<bool> m_answers;
    QQueue<std::optional<QString>> m_inputs;
};
