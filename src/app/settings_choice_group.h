#pragma once
#include "common/choice_group.h"

// A radio group of the settings window: its value is the index of the
// checked item written as one decimal digit ("0" is the first item).
class SettingsChoiceGroup : public ChoiceGroup {
    Q_OBJECT
public:
    using ChoiceGroup::ChoiceGroup;
    QString value() const { return QString::number(index()); }
};
