// Helpers the files of the fiscal sales form (FrmVtasD) share: the caption of a document not yet
// stored, the refusal for want of rights, the id of a drop-down's entry and a stored id shown in
// one, and an amount in the company's number form.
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

// `id` shown in the pick-only list `c` as a stored value is shown: an id that `tabla` (its key
// `columna`) has no row for leaves the list as it was; one the list does not hold warns "Valor de
// propiedad no válido" and leaves it too; a database failure is shown.
void mostrar_id_en_lista(QComboBox* c, const QString& tabla, const QString& columna, const QVariant& id);

inline QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

}  // namespace morvel::frm_vtas_d_internos
