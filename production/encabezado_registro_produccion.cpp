#include "production/encabezado_registro_produccion.h"

#include "core/db/recordset.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "production/celdas_produccion.h"
#include "production/trabajador_produccion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace morvel {

void enlazar_trabajador_produccion(QWidget* ventana, const ControlesRegistroProduccion& c) {
    QLineEdit* codigo = c.txtCodTrab;
    QLineEdit* nombre = c.txtNombre;
    QComboBox* dpto = c.cmbDpto;
    // (the department describir_trabajador last left shows also when no worker is taken)
    QObject::connect(codigo, &QLineEdit::returnPressed, ventana,
                     [codigo, nombre, dpto] { entrar_trabajador_produccion(codigo->text(), codigo, nombre, dpto); });
}

bool llenar_listas_registro_produccion(const ControlesRegistroProduccion& c) {
    llenar_combo_tipos_tarea(c.cmbClas);
    cargar_combo(QStringLiteral("(Seleccione)"), c.cmbDpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto ORDER BY dpt_des"));
    // The machine shows its description and its code.
    cargar_combo(QStringLiteral("(Seleccione)"), c.cmbMaquina,
                 QStringLiteral("SELECT maq_id, ") + sesion().concatenar(QStringLiteral("maq_des"), QStringLiteral("maq_cod")) +
                     QStringLiteral(" FROM maquinaria ORDER BY maq_des"));
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT viep FROM empresa"));
    const bool viep = !rs.eof() && a_entero(rs.campo(0)) != 0;
    rs.cerrar();
    return viep;
}

QString articulo_tecleado_produccion(const QString& tecleado) {
    QString codigo = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), tecleado, 1, 0);
    if (codigo.isEmpty()) {
        Traspaso& t = traspaso();
        t.busqueda_codigo.clear();
        t.busqueda_texto = tecleado;
        t.busqueda_tipo = 1;
        mostrar_formulario_por_nombre(QStringLiteral("frmbArt"));
        codigo = t.busqueda_codigo;
    }
    return codigo;
}

bool registrar_movimiento_produccion(const ControlesRegistroProduccion& c, const std::function<QString()>& validar,
                                     const std::function<void()>& guardar) {
    QString motivo;
    try {
        motivo = validar();
    } catch (const ErrorBD& e) {
        motivo = e.mensaje();
    }
    if (!motivo.isEmpty()) {
        // the control the refusal names takes the focus back when the box closes
        const std::pair<const char*, QWidget*> foco[] = {{"Debe especificar un responsable", c.txtCodTrab},
                                                         {"Debe especificar un departamento", c.cmbDpto},
                                                         {"Debe especificar una tarea", c.cmbClas},
                                                         {"Hay productos con cantidad cero", c.fpDetalles}};
        for (const auto& [texto, control] : foco)
            if (motivo == QLatin1String(texto) && control) control->setFocus();
        mostrar_advertencia(motivo);
        return false;
    }
    if (!preguntar(QStringLiteral("¿Confirma registrar el movimiento en inventario?"))) return false;
    try {
        guardar();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
    return true;
}

}  // namespace morvel
