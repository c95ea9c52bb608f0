#include "production/trabajador_produccion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/nomina.h"
#include "core/rutinas/listas.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/movimientos_manuales.h"

#include <QComboBox>
#include <QLineEdit>

namespace morvel {

TrabajadorProduccion buscar_trabajador_produccion(const QString& texto) {
    TrabajadorProduccion t;
    if (texto.trimmed().isEmpty()) return t;
    const int id = validar_trabajador(texto.trimmed());
    if (id <= 0) return t;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT nombre, apellido FROM trabajador WHERE id_trabajador = ?"), {id});
    if (rs.eof()) return t;
    t.id = id;
    t.nombre = rs.texto(QStringLiteral("nombre")).trimmed() + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")).trimmed();
    return t;
}

bool entrar_trabajador_produccion(const QString& texto, QLineEdit* caja, QLineEdit* nombre, QComboBox* dpto) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = texto;
    t.busqueda_tipo = 10;
    try {
        TrabajadorProduccion w;
        if (!texto.trimmed().isEmpty()) w = buscar_trabajador_produccion(texto);
        if (w.id <= 0) {
            mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
            if (!t.busqueda_codigo.isEmpty()) w = buscar_trabajador_produccion(t.busqueda_codigo);
        }
        if (w.id > 0) {
            caja->setText(QString::number(w.id));
            nombre->setText(describir_trabajador(w.id));
            // describir_trabajador leaves the worker's department
            if (dpto && t.codigo_clasificacion > 0)
                asignar_texto_combo(dpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto WHERE dpt_id = %1").arg(t.codigo_clasificacion));
        }
        if (dpto) dpto->setFocus();
        return w.id > 0;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

}  // namespace morvel
