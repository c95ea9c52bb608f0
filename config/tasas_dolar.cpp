#include "config/tasas_dolar.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"

namespace morvel {

namespace {
const QString kModulo = QStringLiteral("Configuración");
void auditar(Conexion& c, const QString& accion) { registrar_auditoria(c, sesion().usuario_nombre, accion, kModulo); }
}  // namespace

QList<TasaDolar> listar_tasas_dolar(Conexion& c) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT Id, fechad, valor, valor2 FROM iva WHERE Tipoiva = '$' "
                               "ORDER BY fechad DESC, Id DESC"));
    QList<TasaDolar> r;
    for (; !rs.eof(); rs.siguiente())
        r.append({rs.entero(QStringLiteral("Id")), rs.fecha(QStringLiteral("fechad")), rs.doble(QStringLiteral("valor")),
                  rs.doble(QStringLiteral("valor2"))});
    return r;
}

bool guardar_tasa_dolar(Conexion& c, int id, const QDate& fecha, double valor, double valor2, const QString& texto_tasa1) {
    const QDateTime dia(fecha, QTime(0, 0));
    // The audit row goes with the rate: both are stored or neither.
    return unidad_de_trabajo(c, [&] {
        const int filas = c.ejecutar(QStringLiteral("UPDATE iva SET valor = ?, valor2 = ?, fechad = ? WHERE Id = ? AND Tipoiva = '$'"),
                                     {valor, valor2, dia, id});
        if (filas > 0) {
            auditar(c, QStringLiteral("Modificó el dólar con valor ") + texto_tasa1);
            return true;
        }
        c.ejecutar(QStringLiteral("UPDATE iva SET fechah = ? WHERE Tipoiva = '$' AND fechah IS NULL"), {ahora()});
        c.ejecutar(QStringLiteral("INSERT INTO iva (Tipoiva, fechad, fechah, valor, valor2) VALUES ('$', ?, NULL, ?, ?)"),
                   {dia, valor, valor2});
        auditar(c, QStringLiteral("Registró el dólar con valor ") + texto_tasa1);
        return false;
    });
}

void eliminar_tasa_dolar(Conexion& c, int id, const QString& texto_tasa1, const QDate& fecha) {
    c.ejecutar(QStringLiteral("DELETE FROM iva WHERE Id = ? AND Tipoiva = '$'"), {id});
    auditar(c, QStringLiteral("Eliminó el dólar con valor ") + texto_tasa1 + QStringLiteral(" de fecha ") +
                   fecha.toString(QStringLiteral("dd/MM/yyyy")));
}

}  // namespace morvel
