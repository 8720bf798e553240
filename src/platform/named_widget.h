#pragma once
#include <QLatin1String>
#include <utility>

// A new widget (or any QObject) that carries its component name as its
// objectName, so tests and the window reach it by the same name:
//     Button1 = named<QPushButton>("Button1", QStringLiteral("ผ่านเข้า"), this);
template <class T, class... Args> T *named(const char *objectName, Args &&...args)
{
    auto *o = new T(std::forward<Args>(args)...);
    o->setObjectName(QLatin1String(objectName));
    return o;
}
