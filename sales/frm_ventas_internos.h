// Helpers the files of the sales form (FrmVentas) share: the caption of a document not yet
// stored, the form's menu key, the expiry text of a line, the id of a drop-down's entry and the
// flag the lines grid's cell editor raises while it hands its value over.
#pragma once

#include "core/valores.h"

#include <QComboBox>
#include <QDate>
#include <QString>
#include <QVariant>

namespace morvel::frm_ventas_internos {

// A line's expiry as the dialogs hand it over ("dd/MM/yyyy"), and back.
inline QString texto_vencimiento(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime ? a_fecha(v).toString(QStringLiteral("dd/MM/yyyy"))
                                                                              : a_texto(v);
}

inline QVariant vencimiento_de_texto(const QString& texto) { return texto.trimmed().isEmpty() ? QVariant() : QVariant(texto); }

inline const QString kNuevoDoc = QStringLiteral("(Nuevo)");
inline const QString kMenuVentas = QStringLiteral("04.004");

// True while a cell's editor hands its value over to the lines (the form then must not move
// the current cell: that would close the editor under the view's feet).
inline bool editor_confirmando = false;

inline int id_combo(const QComboBox* c)
{
    if (!c || c->currentIndex() < 0)
        return -1;
    const QVariant d = c->currentData();
    return d.isValid() ? d.toInt() : -1;
}

}  // namespace morvel::frm_ventas_internos
