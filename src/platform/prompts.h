#pragma once
#include <QString>
#include <QWidget>
#include <optional>

class QDialog;

// Message, confirmation and input boxes. Windows never call QMessageBox
// directly: the live implementation shows real boxes, the tests install a
// scripted one that records every text and answers from a queue.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void info(const QString &text, const QString &title = {}) = 0;
    virtual void warning(const QString &text, const QString &title = {}) = 0;
    virtual void error(const QString &text, const QString &title = {}) = 0;
    // Yes / No box; true for Yes.
    virtual bool question(const QString &text, const QString &title = {}) = 0;
    // OK / Cancel box; true for OK.
    virtual bool confirm(const QString &text, const QString &title = {}) = 0;
    // Text input; empty optional when cancelled.
    virtual std::optional<QString> input(const QString &title, const QString &label,
                                         const QString &initial = {}) = 0;

    static Prompts &current();
    // Installs p (not owned) as the current prompts; nullptr restores the live one.
    static void install(Prompts *p);
};

inline Prompts &prompts() { return Prompts::current(); }

class LivePrompts : public Prompts {
public:
    void info(const QString &text, const QString &title) override;
    void warning(const QString &text, const QString &title) override;
    void error(const QString &text, const QString &title) override;
    bool question(const QString &text, const QString &title) override;
    bool confirm(const QString &text, const QString &title) override;
    std::optional<QString> input(const QString &title, const QString &label,
                                 const QString &initial) override;

protected:
    // Runs a box made ready, modally; the tests drive it by keys instead.
    virtual void run(QDialog &box);

private:
    // Shows a message box with Thai button texts; the button pressed.
    int showBox(int icon, const QString &title, const QString &text, int buttons, int defaultButton);
};
