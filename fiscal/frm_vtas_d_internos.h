// Helpers the files of the fiscal sales form (FrmVtasD) share: the caption of a document not yet
// stored, the refusal for want of rights, the id of a drop-down's entry and its choice by id, and
// an amount in the company's number form.
#pragma once

#include "core/ajustes_empresa.h"
#include "core/numeros.h"
#include "core/valores.h"

#include <QComboBox>
#include <QString>
#include <QVariant>

namespace morvel::frm_vtas_d_internos {

inline const QString kNuevo = QStringLiteral("(Nuevo)");
inline const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");

inline int id_combo(const QComboBox* c)
{
    if (!c || c->currentIndex() <= 0)
        return -1;
    const QVariant d = c->currentData();
    return d.isValid() ? d.toInt() : -1;
}

inline void elegir_id(QComboBox* c, const QVariant& id)
{
    const int i = id.isNull() ? -1 : c->findData(a_entero(id));
    c->setCurrentIndex(i >= 0 ? i : (c->count() > 0 ? 0 : -1));
}

inline QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

}  // namespace morvel::frm_vtas_d_internos
