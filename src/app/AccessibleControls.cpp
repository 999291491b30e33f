// SPDX-License-Identifier: GPL-3.0-or-later
// Qt asks the factories for each class of a widget, the widget's own first; ZEVO's classes declare
// no meta-object of their own, so they are asked for under their Qt base's name.
#include "app/AccessibleControls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

#include "app/BrickButton.h"
#include "app/ImageView.h"
#include "app/PaperView.h"

namespace zevo {
namespace {

class PressableBrick : public QAccessibleWidget {
 public:
  explicit PressableBrick(BrickButton* brick) : QAccessibleWidget(brick, QAccessible::Button) {}

  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != pressAction()) return QAccessibleWidget::doAction(action);
    static_cast<BrickButton*>(widget())->Press();
  }
};

// A choice box that has a name of its own ("Speed", "Port 1") is read by it, its current item as
// its value: Qt on this desktop names every box by its current item, so that a screen reader reads
// "x10" and never what the box is for. The popup list is its one child, as in Qt's own interface.
class NamedChoice : public QAccessibleWidget {
 public:
  explicit NamedChoice(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Box().currentText();
    if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
    return Box().accessibleName().isEmpty() ? Box().currentText() : Box().accessibleName();
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Box().view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == Box().view() ? 0 : -1;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box().view()->isVisible();
    return state;
  }
  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction())
      return QAccessibleWidget::doAction(action);
    Box().showPopup();
  }

 private:
  QComboBox& Box() const { return *static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* ZevoControl(const QString& className, QObject* object) {
  if (className == QLatin1String("QLabel")) {
    if (auto* brick = dynamic_cast<BrickButton*>(object)) return new PressableBrick(brick);
  }
  if (className == QLatin1String("QComboBox")) {
    auto* box = static_cast<QComboBox*>(object);
    // An editable box keeps Qt's interface, with its line edit.
    return box->isEditable() ? nullptr : new NamedChoice(box);
  }
  if (className != QLatin1String("QWidget")) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (dynamic_cast<ImageView*>(object) != nullptr || dynamic_cast<PaperView*>(object) != nullptr)
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  // The brick window and the help window are plain widgets: Qt would call them a part of a window.
  if (widget->isWindow()) return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(ZevoControl);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace zevo
