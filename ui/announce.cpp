#include "ui/announce.h"

#include <QAccessible>

namespace lumero {

void announceNameChange(QObject* object) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void announceDescriptionChange(QObject* object) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace lumero
