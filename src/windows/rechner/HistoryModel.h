#pragma once
// The items of the input line's drop-down. A run of weeks keeps hundreds of thousands of
// them; they are kept as their single-byte text, end to end, and turned into Qt strings only
// when the list shows or hands out a row.

#include "storage/LineStack.h"

#include <QAbstractListModel>
#include <initializer_list>
#include <string_view>

class THistoryModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // Puts the lines on top, the first of them topmost, as one insertion: a calculation's pair
    // reaches the list and its views in one step.
    void PutOnTop(std::initializer_list<std::string_view> lines);

    // All items, top first, for saving them without going through the rows one by one.
    const TLineStack& Items() const { return items_; }

private:
    bool HoldsRow(const QModelIndex& index) const;

    TLineStack items_;
};
