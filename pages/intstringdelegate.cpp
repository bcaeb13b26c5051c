/*
 * The editor is a line edit that takes digits only, at most two, so a cell holds a whole number
 * from 0 to 99 or nothing. Text passes between the editor and the model in the edit role as a
 * string.
 */
#include "intstringdelegate.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

IntStringDelegate::IntStringDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

IntStringDelegate::~IntStringDelegate() = default;

QWidget *IntStringDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                         const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    // The pattern also matches the empty string, so a cell can be committed empty.
    editor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), editor));
    editor->setMaxLength(2);
    return editor;
}

void IntStringDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Editors that are not line edits are ignored, here and in setModelData.
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(index.model()->data(index, Qt::EditRole).toString());
}

void IntStringDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

void IntStringDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                             const QModelIndex &) const
{
    // The editor covers exactly the cell being edited.
    editor->setGeometry(option.rect);
}
