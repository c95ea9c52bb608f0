#pragma once
// A caption that is also a command (the price, cost and code captions of the article form, the
// font caption of the layout editor).

#include <QLabel>

namespace morvel {

class EtiquetaAccion : public QLabel {
    Q_OBJECT
public:
    EtiquetaAccion(const QString& nombre, const QString& texto, QWidget* padre);
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace morvel
