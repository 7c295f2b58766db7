#pragma once
// The items of the input line's drop-down. A run of weeks keeps hundreds of thousands of
// them; they are kept as their single-byte text, end to end, and turned into Qt strings only
// when the list shows or hands out a row.

#include "storage/LineStack.h"

#include <QAbstractListModel>

class THistoryModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // All items, top first, for saving them without going through the rows one by one.
    const TLineStack& Items() const { return items_; }

private:
    bool HoldsRow(const QModelIndex& index) const;

    TLineStack items_;
};
