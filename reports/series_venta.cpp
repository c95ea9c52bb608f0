#include "reports/series_venta.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/ui/interfaz.h"

#include <QComboBox>

namespace morvel {

void cargar_series_venta(QComboBox* combo, bool ordenadas) {
    combo->addItem(QStringLiteral(" "));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_venta <> 0") +
                 (ordenadas ? QStringLiteral(" ORDER BY td_tipo") : QString()));
        for (; !rs.eof(); rs.siguiente()) combo->addItem(rs.texto(QStringLiteral("td_tipo")).trimmed());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace morvel
