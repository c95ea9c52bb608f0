// Support of the accounting tests: a started company with a small chart of accounts and a way
// to post an entry through the journal writer.
#pragma once

#include "accounting/diario.h"
#include "core/contexto_menu.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"
#include "masters/frm_clasif.h"
#include "masters/registro_maestros.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"

#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace morvel::prueba {

struct CuentaPrueba {
    const char* codigo;
    const char* descripcion;
    bool movimiento;
    bool resultado;
};

// 1 Activo / 11 / 1101 Caja / 110101 Caja chica; 2 Pasivo / 3101 Utilidad / 3102 Deficit;
// 4 Ingresos / 4101 Ventas; 5 Gastos / 5101 Mano de obra / 5201, 5202 costos.
inline void cargar_plan_prueba() {
    static const CuentaPrueba cuentas[] = {
        {"1", "ACTIVO", false, false},          {"11", "ACTIVO CIRCULANTE", false, false},
        {"1101", "Caja", true, false},          {"110101", "Caja Chica", true, false},
        {"2101", "Proveedores", true, false},   {"3101", "Utilidad del ejercicio", true, false},
        {"3102", "Deficit del ejercicio", true, false}, {"4101", "Ventas", true, true},
        {"5101", "Mano de obra", true, true},   {"5201", "Costo uno", true, true},
        {"5202", "Costo dos", true, true},      {"5301", "Carga fabril", true, true},
    };
    for (const CuentaPrueba& k : cuentas)
        sql(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, "
                           "aju_inf, depreciable) VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0)"),
            {QString::fromLatin1(k.codigo), QString::fromLatin1(k.descripcion), k.movimiento ? -1 : 0, k.resultado ? -1 : 0,
             k.resultado ? 0 : -1});
}

struct LineaPrueba {
    QString cuenta;
    double debe;
    double haber;
};

// Posts one entry through the writer; returns its id.
inline int asentar(const QDate& fecha, const std::vector<LineaPrueba>& lineas, const QString& modulo = QStringLiteral("Contabilidad"),
                   bool cierre = false, bool reajuste = false) {
    EncabezadoAsiento e;
    e.fecha = fecha;
    e.descripcion = QStringLiteral("Prueba");
    e.modulo = modulo;
    e.cierre = cierre;
    e.reajuste = reajuste;
    std::vector<RenglonAsiento> r;
    for (const LineaPrueba& l : lineas) {
        RenglonAsiento x;
        x.cuenta = l.cuenta;
        x.descripcion = QStringLiteral("linea");
        x.debe = l.debe;
        x.haber = l.haber;
        r.push_back(x);
    }
    Conexion& c = morvel::conexion();
    return unidad_de_trabajo(c, [&] { return escribir_asiento(c, e, r).id; });
}

// Clicks `boton`, which opens the real concept editor, after a form left the closing mode (-1);
// in the editor a concept named `concepto` is saved. Answers whether the editor stayed open.
inline bool guardar_concepto_en_editor(QPushButton* boton, const QString& concepto) {
    registrar_formularios_maestros();
    contexto_menu().tabla_codigos_modo = -1;
    bool sigue_abierto = false;
    guion().responder_modal(
        [&](QDialog& d) {
            auto& c = static_cast<FrmClasif&>(d);
            c.txtDescripcion->setText(concepto);
            c.guardar();
            sigue_abierto = c.result() != QDialog::Accepted;
            return int(QDialog::Rejected);
        },
        QStringLiteral("FrmClasif"));
    boton->click();
    return sigue_abierto;
}

}  // namespace morvel::prueba
