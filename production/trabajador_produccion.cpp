#include "production/trabajador_produccion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/nomina.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/sql_comun.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/movimientos_manuales.h"

#include <QComboBox>
#include <QLineEdit>

namespace morvel {

TrabajadorProduccion buscar_trabajador_produccion(const QString& texto) {
    TrabajadorProduccion t;
    if (texto.isEmpty()) return t;
    const QString s = texto.trimmed();
    Recordset rs;
    int id = 0;
    if (es_numerico(s)) {
        // (a number: the worker of that number, as validar_trabajador finds it, and its name in the
        // same read)
        rs.abrir(QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador WHERE id_trabajador = ?"), {a_entero(s)});
        if (rs.eof()) return t;
        id = rs.entero(QStringLiteral("id_trabajador"));
        if (id <= 0) return t;
    } else {
        id = validar_trabajador(texto);  // a name as typed, blanks included
        if (id <= 0) return t;
        rs.abrir(QStringLiteral("SELECT nombre, apellido FROM trabajador WHERE id_trabajador = ?"), {id});
        if (rs.eof()) return t;
    }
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
        if (!texto.isEmpty()) w = buscar_trabajador_produccion(texto);
        if (w.id <= 0) {
            mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
            if (!t.busqueda_codigo.isEmpty()) w = buscar_trabajador_produccion(t.busqueda_codigo);
        }
        if (w.id > 0) {
            caja->setText(QString::number(w.id));
            nombre->setText(describir_trabajador(w.id));
        }
        // The department describir_trabajador last left (this worker's, or with none taken the
        // worker last described), a worker taken or not.
        if (dpto && t.codigo_clasificacion > 0)
            asignar_texto_combo(dpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto WHERE dpt_id = %1").arg(t.codigo_clasificacion));
        if (dpto) dpto->setFocus();
        return w.id > 0;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

}  // namespace morvel
