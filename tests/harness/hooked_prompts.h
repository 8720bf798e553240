#pragma once
#include "harness/scripted_prompts.h"

#include <functional>

// Scripted prompts that run onQuestion before each question is answered, so
// that a test can act as another workstation while a question is read.
class HookedPrompts : public ScriptedPrompts {
public:
    std::function<void(const QString &)> onQuestion;
    bool question(const QString &text, const QString &title) override
    {
        if (onQuestion)
            onQuestion(text);
        return ScriptedPrompts::question(text, title);
    }
};
