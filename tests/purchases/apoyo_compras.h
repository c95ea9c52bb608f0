// Rows the purchase tests need: rights on the purchases menu entry, IVA rates, a supplier,
// articles and a warehouse, withholding concepts, and a purchase document built as the form
// hands it to the save.
#pragma once

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/igtf.h"
#include "core/permisos.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "inventory/existencia_fecha.h"
#include "purchases/documento_compra.h"
#include "tests/support/guion_ui.h"

#include <QDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <initializer_list>
#include <map>

namespace morvel::prueba {

// Types `texto` into the editor of a grid's cell (the grid taking the focus) and leaves it with
// `tecla`, as the user ends a cell.
inline void teclear_en_celda(QTableWidget* g, int fila, int columna, const QString& texto, Qt::Key tecla = Qt::Key_Return) {
    g->setFocus();
    g->setCurrentCell(fila, columna);
    g->editItem(g->item(fila, columna));
    auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(g->model()->index(fila, columna)));
    QVERIFY(editor);
    editor->setText(texto);
    QTest::keyClick(editor, tecla);
}

inline const QDate kDiaCompra(2025, 3, 10);

inline QStringList filas_compras(const QString& sql, const QVariantList& valores = {}) {
    QStringList r;
    Recordset rs;
    rs.abrir(sql, valores);
    for (; !rs.eof(); rs.siguiente()) {
        QStringList c;
        for (int i = 0; i < rs.cantidad_campos(); ++i) c << (rs.campo(i).isNull() ? QString() : rs.campo(i).toString());
        r << c.join(u'|');
    }
    return r;
}

inline double numero_compras(const QString& sql, const QVariantList& valores = {}) {
    Recordset rs;
    rs.abrir(sql, valores);
    return rs.eof() ? 0 : rs.campo(0).toDouble();
}

struct DatosCompras {
    int almacen = 0;
    int ubicacion = 0;
};

inline DatosCompras preparar_compras() {
    fijar_reloj(QDateTime(kDiaCompra, QTime(10, 0)));
    traspaso() = Traspaso{};
    empresa() = AjustesEmpresa{};
    empresa().formato_numero = QStringLiteral("###,###.00");
    instalar_motor_inventario();
    pagos_igtf().assign(1, PagoIgtf{});
    contexto_menu().retenciones_documento.assign(1, QVariantMap{});
    Sesion& s = sesion();
    s.usuario_tipo_codigo = QStringLiteral("V;000000000");
    s.usuario_nombre = QStringLiteral("CONTABLE");
    s.usuario_login = QStringLiteral("CONTABLE");
    s.usuario_tipo = 1;
    s.usuario_sede = 0;
    menu_codigo_actual() = QStringLiteral("03.003");
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = '03.003' AND tipo = 'V' AND codigo = '000000000'"));
    c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                              "VALUES ('03.003', 'V', '000000000', 0, -1, -1, -1)"));
    c.ejecutar(QStringLiteral("DELETE FROM iva"));
    c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', ?, 16), ('B', ?, 8), ('C', ?, 31)"),
               {QDate(2020, 1, 1), QDate(2020, 1, 1), QDate(2020, 1, 1)});
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion) "
                              "VALUES ('P001', 'J', '301234567', 'Suministros Andinos C.A.', 'Av. Lara')"));
    c.ejecutar(QStringLiteral("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) "
                              "VALUES (1, 'Servicios', 2, 0, 0)"));
    c.ejecutar(QStringLiteral("INSERT INTO ret_iva (ret_id, ret_descripcion, ret_porc) VALUES (1, 'Contribuyente especial', 75)"));
    DatosCompras d;
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Principal')"));
    d.almacen = int(c.ultimo_id());
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                              "VALUES ('01', '01', '01', 'Principal', -1, -1, 0, ?)"),
               {d.almacen});
    d.ubicacion = int(c.ultimo_id());
    int id = 1;
    for (const auto& [codigo, tipo, letra] : {std::tuple{"A1", "Inventario", "A"}, std::tuple{"S1", "Servicio", "E"},
                                             std::tuple{"B1", "Inventario", "B"}}) {
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, cod_alm, id, inactivo, venta, "
                                  "descuento, foto) VALUES (?, ?, ?, 0, ?, ?, ?, 0, 0, 0, '')"),
                   {QString::fromLatin1(codigo), QStringLiteral("Artículo ") + QString::fromLatin1(codigo),
                    QString::fromLatin1(tipo), QString::fromLatin1(letra),
                    QString::fromLatin1(tipo) == QLatin1String("Inventario") ? QVariant(d.almacen) : QVariant(), id++});
    }
    traspaso().fecha_inicio_inventario = QDate(2025, 1, 2);
    return d;
}

// Cost centres linked to accounts: "Planta" and "Taller" to the purchase account 5.1.01 of
// article A1, "Planta" and "Oficina" to 6.1.01; "Suelto" to none.
inline void centros_enlazados() {
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('5.1.01', 'COMPRAS'), ('6.1.01', 'GASTOS')"));
    c.ejecutar(QStringLiteral("UPDATE articulos SET cc_compra = '5.1.01' WHERE codigo = 'A1'"));
    std::map<QString, int> id;
    for (const char* n : {"Planta", "Taller", "Oficina", "Suelto"}) {
        c.ejecutar(QStringLiteral("INSERT INTO centro_costo (descripcion) VALUES (?)"), {QString::fromLatin1(n)});
        id[QString::fromLatin1(n)] = int(c.ultimo_id());
    }
    for (const auto& [n, cuenta] : {std::pair{"Planta", "5.1.01"}, std::pair{"Taller", "5.1.01"}, std::pair{"Planta", "6.1.01"},
                                    std::pair{"Oficina", "6.1.01"}})
        c.ejecutar(QStringLiteral("INSERT INTO ctroc_ctac (id_cc, id_cta_contable, mano_obra, carga_fabril, materia_prima) "
                                  "VALUES (?, ?, 0, 0, 0)"),
                   {id[QString::fromLatin1(n)], QString::fromLatin1(cuenta)});
}

// The search dialogs of the masters ("frmbArt", "FrmBusAsi"), which the program registers, stood
// in for by a plain dialog of that name that the scripted interface answers.
inline void registrar_busquedas_sustitutas(std::initializer_list<const char*> nombres) {
    for (const char* n : nombres) {
        const QString nombre = QString::fromLatin1(n);
        if (formulario_registrado(nombre)) continue;
        registrar_formulario(nombre, [nombre] {
            auto* d = new QDialog;
            d->setObjectName(nombre);
            return d;
        });
    }
}

inline QStringList ordenada(QStringList l) {
    l.sort();
    return l;
}

inline RenglonCompra renglon_compra(const QString& codigo, double cantidad, double precio, const QString& letra,
                                    const QVariant& almacen = {}) {
    RenglonCompra r;
    r.codart = codigo;
    r.desc_art = QStringLiteral("Artículo ") + codigo;
    r.cantidad = cantidad;
    r.cant_alm = cantidad;
    r.precio = precio;
    r.tipo_iva = letra;
    r.porc_iva = porcentaje_iva_vigente(letra, kDiaCompra);
    r.id_cod_alm = almacen;
    r.codprov = QStringLiteral("P001");
    return r;
}

// A document of the type with its totals worked out as the form shows them.
inline DocumentoCompra compra(const QString& tipo, const QString& numero, std::vector<RenglonCompra> renglones,
                              std::vector<CargoAduana> cargos = {}) {
    DocumentoCompra d;
    EncabezadoCompra& e = d.e;
    e.tipo_doc = tipo;
    e.numero = numero;
    e.codprov = QStringLiteral("P001");
    e.tipo = QStringLiteral("J");
    e.codcli = QStringLiteral("301234567");
    e.nombre = QStringLiteral("Suministros Andinos C.A.");
    e.direccion = QStringLiteral("Av. Lara");
    e.numcontrol = numero == QLatin1String(kNumeroNuevoCompra) ? QString() : QStringLiteral("00-") + numero;
    e.fecha_emision = e.fecha_declaracion = e.fecha_iva = e.fecha_islr = kDiaCompra;
    e.fecha_vence = kDiaCompra.addDays(30);
    e.tipo_doca = numero == QLatin1String(kNumeroNuevoCompra) ? QString() : tipo;
    e.numeroa = numero == QLatin1String(kNumeroNuevoCompra) ? QString() : numero;
    d.renglones = std::move(renglones);
    d.cargos = std::move(cargos);
    EntradaTotalesCompra en;
    en.tasa_a_emision = en.tasa_general_declaracion = 16;
    const TotalesCompra t = calcular_totales_compra(d.renglones, d.cargos, en);
    e.subtotal = t.subtotal;
    e.total_excento = t.exento;
    e.tiva = t.iva;
    e.total = t.total;
    return d;
}

// Stands in for a printout the purchase forms open by name: records the document key handed
// over when it is shown.
inline void sustituir_impresion(const char* nombre, QString& clave) {
    registrar_formulario(QString::fromLatin1(nombre), [nombre] {
        auto* d = new QDialog;
        d->setObjectName(QString::fromLatin1(nombre));
        return d;
    });
    guion().responder_modal(
        [&clave](QDialog&) {
            const Traspaso& t = traspaso();
            clave = t.documento_tipo + QLatin1Char('|') + t.documento_numero + QLatin1Char('|') + t.documento_proveedor;
            return int(QDialog::Rejected);
        },
        QString::fromLatin1(nombre));
}

// Printing the document on screen of a purchase form: with the company's purchase-order option
// the order sheet opens with its key, without it the receipt.
template <class Formulario, class Imprimir>
void comprobar_orden_o_recibo(Formulario& f, Imprimir imprimir) {
    f.cmbtipodoc->setCurrentText(QStringLiteral("FC"));
    f.txtNrofact->setText(QStringLiteral("F-77 "));
    f.txtcodprov->setText(QStringLiteral("P001"));
    QString orden, recibo;
    sustituir_impresion("FrmOc", orden);
    conexion().ejecutar(QStringLiteral("UPDATE empresa SET orden_compra = 1"));
    imprimir();
    guion().verificar();
    QCOMPARE(orden, QStringLiteral("FC|F-77|P001"));
    sustituir_impresion("FrmRecibo", recibo);
    conexion().ejecutar(QStringLiteral("UPDATE empresa SET orden_compra = 0"));
    imprimir();
    guion().verificar();
    QCOMPARE(recibo, QStringLiteral("FC|F-77|P001"));
}

}  // namespace morvel::prueba
