#pragma once
// The layout of the details under the picture: the note naming the boxes that do not read across
// the top (while it shows), then the advisory checks and the summary where the core puts them
// (section::PlaceDetails): side by side when both fit at their preferred widths, else the checks
// above the summary. The height follows the width, so the scroll area around scrolls down.
#include "app/TextTable.h"

#include <QLayout>
#include <QList>

class DetailsLayout : public QLayout {
public:
    // Lays out these three children of `parent`.
    DetailsLayout(QWidget* parent, QWidget* note, TextTable* checks, TextTable* summary);
    ~DetailsLayout() override;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Placed {
        QRect note;
        QRect checks;
        QRect summary;
        int height = 0;
    };
    Placed PlaceAt(int width) const;
    int Gap() const;

    TextTable* m_checks;
    TextTable* m_summary;
    QList<QLayoutItem*> m_items;  // the note, the checks, the summary
};
