/*
 * Shows the single-byte lines of a TLineStack as a flat, one-column Qt list whose row number is
 * the line's place from the top. Lines become Qt strings only in data, one row per request. Every
 * change to the stack is wrapped in the matching begin and end calls, so views such as the combo
 * box's drop-down stay in step with the rows.
 */
#include "windows/rechner/HistoryModel.h"

#include "base/qt/QtBase.h"

// Rejects indexes from another model, from any column but the first, and rows at or past the end,
// so the row can be used as a line position.
bool THistoryModel::HoldsRow(const QModelIndex& index) const {
    // The combo box also asks for its current row when it has none.
    return index.isValid() && index.model() == this && index.column() == 0 &&
           index.row() < rowCount();
}

int THistoryModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows, so any valid parent gets none.
    return parent.isValid() ? 0 : static_cast<int>(items_.Count());
}

QVariant THistoryModel::data(const QModelIndex& index, int role) const {
    if (!HoldsRow(index) || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return QVariant();
    }
    return ToQString(AnsiString(items_.Line(static_cast<std::size_t>(index.row()))));
}

bool THistoryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!HoldsRow(index) || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return false;
    }
    // Only the changed row is reported, for both roles the model answers.
    items_.Replace(static_cast<std::size_t>(index.row()), ToAnsi(value.toString()));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags THistoryModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return QAbstractListModel::flags(index);
    }
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

bool THistoryModel::insertRows(int row, int count, const QModelIndex& parent) {
    // A row equal to rowCount() is accepted and appends at the end; a count below one changes
    // nothing.
    if (parent.isValid() || count < 1 || row < 0 || row > rowCount()) {
        return false;
    }
    beginInsertRows(parent, row, row + count - 1);
    items_.InsertEmpty(static_cast<std::size_t>(row), static_cast<std::size_t>(count));
    endInsertRows();
    return true;
}

void THistoryModel::PutOnTop(std::initializer_list<std::string_view> lines) {
    if (lines.size() == 0) {
        return;
    }
    beginInsertRows(QModelIndex(), 0, static_cast<int>(lines.size()) - 1);
    // Pushing from the last line backwards leaves the first line topmost: for {a, b}, b is pushed,
    // then a, giving a at row 0 and b at row 1.
    for (auto line = std::rbegin(lines); line != std::rend(lines); ++line) {
        items_.PushTop(*line);
    }
    endInsertRows();
}

bool THistoryModel::removeRows(int row, int count, const QModelIndex& parent) {
    // The removed run must end inside the list: with 3 rows, row 1 and count 2 pass, while count 3
    // is refused.
    if (parent.isValid() || count < 1 || row < 0 || row + count > rowCount()) {
        return false;
    }
    beginRemoveRows(parent, row, row + count - 1);
    items_.Remove(static_cast<std::size_t>(row), static_cast<std::size_t>(count));
    endRemoveRows();
    return true;
}
