/*
 * Declares a table-cell delegate that edits values as text of at most two digits.
 */
#pragma once

#include <QItemDelegate>

// Edits a table cell as a whole number of at most two digits.
class IntStringDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit IntStringDelegate(QObject *parent = nullptr);
    ~IntStringDelegate() override;

    // The editor is parented to parent and is used for every cell, whatever the style option or
    // index.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
};
