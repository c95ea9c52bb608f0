// Transport guides (saving, numbering, releasing, the printed sheet), the warehouse order in both
// formats with its pre-dispatch, and the two dispatch reports.
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_logistica.h"
#include "logistics/frm_cho_pd.h"
#include "logistics/frm_dt_guia.h"
#include "logistics/frm_gen_guia.h"
#include "logistics/frm_guia_transporte.h"
#include "logistics/frm_log_ped_des.h"
#include "logistics/frm_np.h"
#include "logistics/frm_rep_ped_alm.h"
#include "logistics/logistica.h"
#include "tests/logistics/datos_logistica.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2025, 3, 10);

// Orders 1..n of client J-200 with transport T1, dispatched on kDia.
int despachados(int n) {
    preparar_logistica();
    const int alm = almacen_principal();
    articulo_logistica(QStringLiteral("A1"));
    cliente_logistica(QStringLiteral("J"), QStringLiteral("200"), QStringLiteral("Ferretería Dos"));
    transporte_logistica(QStringLiteral("T1"), QStringLiteral("Transportes Rápidos"));
    for (int i = 1; i <= n; ++i) {
        pedido(i, alm, QStringLiteral("FV"), 100 + i, QStringLiteral("J"), QStringLiteral("200"), kDia, {{QStringLiteral("A1"), 1}});
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_cod_trans = 'T1', mi_status2 = 'DESPACHADO', mi_bultos = ? "
                                           "WHERE mi_id = ?"),
                            {i, i});
        historial(i, alm, QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("DESPACHADO"), kDia);
    }
    return alm;
}

std::vector<DocumentoGuia> documentos(int alm, int n) {
    std::vector<DocumentoGuia> d;
    for (int i = 1; i <= n; ++i) {
        DocumentoGuia g;
        g.cliente = QStringLiteral("J-200");
        g.nombre = QStringLiteral("Ferretería Dos");
        g.zona = QStringLiteral("Valencia");
        g.factura = QStringLiteral("F-%1").arg(i);
        g.bultos = i;
        g.monto = 100.5 * i;
        g.id_mov = i;
        g.id_alm = alm;
        d.push_back(g);
    }
    return d;
}

DatosGuia datos_guia() {
    DatosGuia g;
    g.fecha = kDia;
    g.cedula = QStringLiteral("V-5");
    g.nombre = QStringLiteral("Pedro Díaz");
    g.placa = QStringLiteral("AB123");
    g.vehiculo = QStringLiteral("Camión 350");
    g.telefono = QStringLiteral("0414-0000000");
    return g;
}

}  // namespace

class PruebaGuias : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { fijar_reloj(std::nullopt); }

    // Three documents saved as a new guide take number 1; saved again they keep it; one released
    // leaves the guide; the guide read back holds the other two.
    void guia_guardada_liberada_y_leida() {
        EmpresaPrueba e(Esquema::Completa);
        const int alm = despachados(3);
        QCOMPARE(sigGuia(), 1);
        auto docs = documentos(alm, 3);
        QCOMPARE(guardar_guia(datos_guia(), docs), 1);
        QCOMPARE(sigGuia(), 2);
        DatosGuia otra = datos_guia();
        otra.numero = 1;
        otra.nombre = QStringLiteral("Pedro J. Díaz");
        QCOMPARE(guardar_guia(otra, docs), 1);
        QCOMPARE(contar_l(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_guia = 1 AND mi_nom_cho = 'Pedro J. Díaz'")), 3);
        QCOMPARE(valor_l(QStringLiteral("SELECT mi_monto FROM enc_mov_inv WHERE mi_id = 3")).toDouble(), 301.5);
        liberar_documento_guia(docs[1], QStringLiteral("Logística"));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT mi_guia, mi_guia_fecha FROM enc_mov_inv WHERE mi_id = 2"));
        QCOMPARE(rs.entero(QStringLiteral("mi_guia")), 0);
        QVERIFY(rs.nulo(QStringLiteral("mi_guia_fecha")));
        rs.cerrar();
        QCOMPARE(contar_l(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Eliminó movimiento 2 del cliente Ferretería Dos'")), 1);
        rs.abrir(consultar_guia_transporte(), {1});
        QStringList leidos;
        for (; !rs.eof(); rs.siguiente())
            leidos << rs.texto(QStringLiteral("mi_id")) + QLatin1Char('/') + rs.texto(QStringLiteral("razonsocial")) + QLatin1Char('/') +
                          rs.texto(QStringLiteral("nombre")) + QLatin1Char('/') + rs.texto(QStringLiteral("mi_factura"));
        QCOMPARE(leidos, (QStringList{QStringLiteral("1/Ferretería Dos/Transportes Rápidos/F-1"),
                                      QStringLiteral("3/Ferretería Dos/Transportes Rápidos/F-3")}));
        rs.cerrar();
        // An invoice longer than its column is refused and nothing is written.
        docs[0].factura = QStringLiteral("F-123456789");
        QVERIFY_THROWS_EXCEPTION(RechazoLogistica, guardar_guia(datos_guia(), docs));
        QCOMPARE(contar_l(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_guia = 2")), 0);
    }

    // The browser lists the group, refuses cells that are not numbers and hands the ticked rows
    // to the guide dialog, which saves and releases.
    void navegador_y_dialogo() {
        EmpresaPrueba e(Esquema::Completa);
        despachados(2);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_bultos = 0 WHERE mi_id = 2"));
        FrmGuiaTransporte f;
        // the main toolbar's "Guardar" reaches the window by name: nothing listed yet
        guion().esperar_mensaje(QStringLiteral("No hay información que procesar"));
        QVERIFY(QMetaObject::invokeMethod(&f, "Guardar"));
        guion().verificar();
        f.DTPDesde->setDate(QDate(2025, 3, 1));
        f.DTPHasta->setDate(QDate(2025, 3, 31));
        f.cmbTransporte->setCurrentIndex(1);
        f.cmbVer->setCurrentIndex(1);
        f.VerReporte();
        Hoja& h = f.hoja();
        QCOMPARE(h.texto(1, 6), QStringLiteral("T1 | Transportes Rápidos"));
        // the listing's cells in size 9, the group's title and headings too
        for (const auto& [c, r] : {std::pair{1, 6}, {2, 7}, {5, 8}, {9, 10}})
            QCOMPARE(h.estilo(c, r).tamano, 9.0);
        QCOMPARE(h.texto(3, 8), QStringLiteral("FV 101"));
        QCOMPARE(h.texto(3, 9), QStringLiteral("FV 102"));
        QCOMPARE(h.texto(9, 10), QStringLiteral("Total:"));
        QCOMPARE(h.numero(10, 10), 1.0);
        QCOMPARE(h.texto(10, 10), QStringLiteral("1"));  // the packages as a whole number
        QVERIFY(f.cmdGuia->isEnabled());
        // "Sel" of the group toggles its rows without packages, twice back to empty.
        f.clic_celda(1, 7);
        QCOMPARE(h.dato(1, 8).toBool(), false);
        QCOMPARE(h.dato(1, 9).toBool(), true);
        f.clic_celda(1, 7);
        QCOMPARE(h.dato(1, 9).toBool(), false);
        // A box the user unticks by hand reads "0": "Sel" empties it, the next "Sel" ticks it.
        f.clic_celda(1, 7);
        ModeloHoja* m = f.fpReporte->modelo();
        QVERIFY(m->setData(m->index(8, 0), Qt::Unchecked, Qt::CheckStateRole));
        f.clic_celda(1, 7);
        QCOMPARE(h.dato(1, 9).toBool(), false);
        f.clic_celda(1, 7);
        QCOMPARE(h.dato(1, 9).toBool(), true);
        f.clic_celda(1, 7);
        QCOMPARE(h.dato(1, 9).toBool(), false);
        guion().esperar_mensaje(QStringLiteral("Debe marcar al menos un registro"));
        f.generar_guia();
        h.escribir_casilla(1, 8, true);
        h.escribir_casilla(1, 9, true);
        guion().esperar_mensaje(QStringLiteral("Los registros marcados deben tener ciudad , nro. factura y monto"));
        f.generar_guia();
        for (int r : {8, 9}) {
            h.escribir_texto(7, r, QStringLiteral("Valencia"));
            h.escribir_texto(8, r, QStringLiteral("F%1").arg(r));
            h.escribir_numero(9, r, 50);
        }
        h.escribir_texto(11, 9, QStringLiteral("dos"));
        guion().esperar_mensaje(QStringLiteral("no es un número válido"));
        f.generar_guia();
        h.escribir_texto(11, 9, QStringLiteral("0"));
        QVERIFY(f.recoger_documentos_marcados());
        guion().verificar();
        QCOMPARE(int(traspaso_logistica().documentos_guia.size()), 2);
        QCOMPARE(traspaso_logistica().documentos_guia[1].cliente, QStringLiteral("J-200"));
        QCOMPARE(traspaso_logistica().despacho_transporte, QStringLiteral("T1 | Transportes Rápidos"));

        FrmGenGuia g;
        QCOMPARE(g.Lista->topLevelItemCount(), 2);
        QCOMPARE(g.lblGuia->text(), QStringLiteral("0"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar una fecha para la guía"));
        g.guardar();
        g.DtpFecha->setDate(kDia);
        g.txtCodigo->setText(QStringLiteral("V-5"));
        g.txtNombre->setText(QStringLiteral("Pedro"));
        g.txtTelefono->setText(QStringLiteral("0414"));
        g.cmbPlaca->setEditText(QStringLiteral("AB1"));
        g.txtVehiculo->setText(QStringLiteral("Camión"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma procesar la guia # 1?"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado se ha generado la guía # 1"));
        g.guardar();
        QVERIFY(guion().cajas().last().tipo == TipoMensaje::Sencillo);
        QCOMPARE(contar_l(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_guia = 1 AND mi_zona = 'Valencia'")), 2);
        g.Lista->setCurrentItem(g.Lista->topLevelItem(0));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Liberar el items seleccionado?"));
        g.liberar();
        guion().verificar();
        QCOMPARE(g.Lista->topLevelItemCount(), 1);
        QCOMPARE(contar_l(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_guia = 1")), 1);
        // a guide that cannot be read ends the load at the warning: no document is listed
        conexion().ejecutar(conexion().es_mysql() ? QStringLiteral("RENAME TABLE proveedor TO proveedor_x")
                                                  : QStringLiteral("ALTER TABLE proveedor RENAME TO proveedor_x"));
        traspaso_logistica().numero_guia = 1;
        guion().esperar_mensaje(QStringLiteral("proveedor"));
        FrmGenGuia leida;
        guion().verificar();
        QCOMPARE(leida.Lista->topLevelItemCount(), 0);
    }

    // A listing asked with a company that fails half way keeps its rows and leaves "Guías" enabled;
    // without a company it stays disabled.
    void listado_fallido_con_transporte() {
        EmpresaPrueba e(Esquema::Completa);
        despachados(1);
        conexion().ejecutar(conexion().es_mysql() ? QStringLiteral("RENAME TABLE zonas TO zonas_x")
                                                  : QStringLiteral("ALTER TABLE zonas RENAME TO zonas_x"));
        FrmGuiaTransporte f;
        for (const int transporte : {1, 0}) {
            f.cmbTransporte->setCurrentIndex(transporte);
            guion().esperar_mensaje();
            f.VerReporte();
            guion().verificar();
            QCOMPARE(f.cmdGuia->isEnabled(), transporte == 1);
        }
    }

    // The printed guide: the carrier block, the number in seven digits, the documents from row
    // 17 and the total; beyond 19 documents a second page, never over the total row.
    void hoja_de_la_guia() {
        EmpresaPrueba e(Esquema::Completa);
        const int alm = despachados(21);
        empresa().empresa_razon_social = QStringLiteral("Mi Empresa C.A.");
        guardar_guia(datos_guia(), documentos(alm, 21));
        traspaso_logistica().numero_guia = 1;
        FrmDTGuia f;
        Hoja& h = f.hoja();
        QCOMPARE(h.texto(1, 2), QStringLiteral("Transportes Rápidos"));
        QCOMPARE(h.texto(1, 3), QStringLiteral("C.I.:J-T19"));
        QCOMPARE(h.texto(6, 7), QStringLiteral("GUÍA :0000001"));
        QCOMPARE(h.texto(3, 8), QStringLiteral("10/03/2025"));
        QCOMPARE(h.texto(7, 11), QStringLiteral("Pedro Díaz"));
        QCOMPARE(h.texto(3, 9), QStringLiteral("Mi Empresa C.A."));
        QCOMPARE(h.texto(2, 17), QStringLiteral("J-200"));
        QCOMPARE(h.texto(5, 35), QStringLiteral("F-19"));
        QCOMPARE(h.texto(1, 36), QStringLiteral("TOTAL BULTOS:"));
        QCOMPARE(h.texto(6, 36), QString());  // the first page's total row keeps its place
        QCOMPARE(h.numero(1, 67), 20.0);
        QCOMPARE(h.texto(5, 68), QStringLiteral("F-21"));
        QCOMPARE(h.numero(6, 86), 231.0);  // 1 + 2 + ... + 21
        QCOMPARE(h.saltos_pagina(), (std::vector<int>{51}));
        // the carrier's own numbering: a number in seven digits, a text as it stands
        for (const auto& [cuenta, impreso] : {std::pair{"25", "GUÍA :0000025"}, {"000123", "GUÍA :0000123"}, {"G-77", "GUÍA :G-77"}}) {
            conexion().ejecutar(QStringLiteral("UPDATE proveedor SET cta_ban = ? WHERE codprov = 'T1'"), {QString::fromLatin1(cuenta)});
            FrmDTGuia otra;
            QCOMPARE(otra.hoja().texto(6, 7), QString::fromUtf8(impreso));
        }
    }
};

class PruebaPedidoAlmacen : public QObject {
    Q_OBJECT
    int alm_ = 0;

    void fixture() {
        preparar_logistica();
        alm_ = almacen_principal();
        articulo_logistica(QStringLiteral("A1"));
        articulo_logistica(QStringLiteral("B2"));
        cliente_logistica(QStringLiteral("J"), QStringLiteral("200"), QStringLiteral("Ferretería Dos"));
        transporte_logistica(QStringLiteral("T1"), QStringLiteral("Transportes Rápidos"));
        transporte_logistica(QStringLiteral("T2"), QStringLiteral("Carga Segura"));
        pedido(1, alm_, QStringLiteral("FV"), 15, QStringLiteral("J"), QStringLiteral("200"), kDia,
               {{QStringLiteral("A1"), 3}, {QStringLiteral("B2"), 4}, {QStringLiteral("A1"), 5}});
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_cod_trans = 'T2', mi_tipo_ped = 2, mi_ced_cho = 'V-5', "
                                           "mi_nom_cho = 'Pedro' WHERE mi_id = 1"));
        traspaso().movimiento_inventario_id = 1;
        traspaso().almacen_actual = alm_;
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RepNP"), QStringLiteral("nota"), QStringLiteral("0"));
    }

private slots:
    void cleanup() { fijar_reloj(std::nullopt); }

    // Both formats carry the order's texts; the ticket lists pair them.
    void ambos_formatos() {
        EmpresaPrueba e(Esquema::Completa);
        fixture();
        FrmNP f;
        Hoja& l = f.hoja_larga();
        QCOMPARE(l.texto(7, 6), QStringLiteral("PEDIDO ALMACÉN"));
        QCOMPARE(l.texto(2, 7), QStringLiteral("Principal"));
        QCOMPARE(l.texto(2, 8), QStringLiteral("Ferretería Dos"));
        QCOMPARE(l.texto(9, 7), QStringLiteral("1"));
        QCOMPARE(l.texto(9, 9), QStringLiteral("Salida"));
        QCOMPARE(l.texto(9, 10), QStringLiteral("FV 15"));
        QCOMPARE(l.texto(2, 9), QStringLiteral("V-5 Pedro"));
        QCOMPARE(l.texto(7, 12), QStringLiteral("Tipo Largo"));
        QCOMPARE(l.texto(1, 13), QString());  // the comment the sales posting writes is not shown
        QCOMPARE(l.texto(1, 15), QStringLiteral("A1"));
        QCOMPARE(l.texto(1, 17), QStringLiteral("A1"));
        QCOMPARE(l.texto(7, 20), QStringLiteral("Totales"));
        QCOMPARE(l.numero(9, 20), 12.0);
        QCOMPARE(l.texto(5, 33), QStringLiteral("BULTOS:") + QString(25, QLatin1Char('_')));
        Hoja& r = f.hoja_reducida();
        QCOMPARE(r.texto(2, 4), QStringLiteral("1"));
        QCOMPARE(r.texto(1, 13), QStringLiteral("A1"));
        QCOMPARE(r.texto(4, 16), QStringLiteral("Totales"));
        QCOMPARE(r.texto(1, 26), QStringLiteral("."));
        // each sheet's cell font, where no label or heading sets another
        struct Fuente {
            const Hoja* hoja;
            int c, f;
            const char* nombre;
            double tamano;
        };
        for (const Fuente& x : {Fuente{&l, 9, 15, "Arial", 8.4}, Fuente{&l, 2, 11, "Arial", 8.4}, Fuente{&l, 5, 24, "Arial", 8.4},
                                Fuente{&r, 2, 8, "MS Sans Serif", 7.8}, Fuente{&r, 5, 13, "MS Sans Serif", 7.8},
                                Fuente{&r, 2, 13, "MS Sans Serif", 7.8}, Fuente{&r, 2, 5, "Arial", 9}}) {
            QCOMPARE(x.hoja->estilo(x.c, x.f).fuente, QString::fromLatin1(x.nombre));
            QCOMPARE(x.hoja->estilo(x.c, x.f).tamano, x.tamano);
        }
        QStringList encabezado;
        for (const auto& p : f.lineas_encabezado()) encabezado << p.etiqueta + QLatin1Char('=') + p.valor;
        QCOMPARE(encabezado, (QStringList{QStringLiteral("=PEDIDO ALMACÉN"), QStringLiteral("Número=1"), QStringLiteral("Fecha=10/03/2025"),
                                          QStringLiteral("Documento=Salida"), QStringLiteral("Solicitante=Ferretería Dos"),
                                          QStringLiteral("Chofer=V-5 Pedro"), QStringLiteral("Envío=Calle 5, Valencia"), QStringLiteral("="),
                                          QStringLiteral("=")}));
        QCOMPARE(int(f.lineas_detalle().size()), 5);  // heading, three products, the empty last pair
        QCOMPARE(f.lineas_detalle()[1].etiqueta, QStringLiteral("A1 | Artículo A1"));
    }

    // A load that fails (the product list cannot be read) keeps what it wrote and stops there:
    // no totals, no signatures; the next sound load writes them again.
    void carga_fallida_se_detiene() {
        EmpresaPrueba e(Esquema::Completa);
        fixture();
        FrmNP f;
        QCOMPARE(f.hoja_larga().texto(7, 20), QStringLiteral("Totales"));
        const auto renombrar = [](const char* de, const char* a) {
            conexion().ejecutar(conexion().es_mysql() ? QStringLiteral("RENAME TABLE %1 TO %2").arg(de, a)
                                                      : QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(de, a));
        };
        renombrar("sub_articulos", "sub_articulos_x");
        guion().esperar_mensaje();
        f.chkPrincipal->click();
        guion().verificar();
        renombrar("sub_articulos_x", "sub_articulos");
        Hoja& l = f.hoja_larga();
        QCOMPARE(l.texto(2, 8), QStringLiteral("Ferretería Dos"));
        QCOMPARE(l.texto(1, 15), QString());
        QCOMPARE(l.texto(7, 17), QString());
        QCOMPARE(f.hoja_reducida().texto(4, 13), QString());
        f.chkPrincipal->click();
        QCOMPARE(f.hoja_larga().texto(7, 20), QStringLiteral("Totales"));
    }

    // "Avanzado" stores only an accepted pre-dispatch, starting from the order's own transport;
    // the sheets and the ticket follow it.
    void predespacho() {
        EmpresaPrueba e(Esquema::Completa);
        fixture();
        traspaso_logistica().despacho_transporte = QStringLiteral("T1");  // left by another order
        FrmNP f;
        guion().responder_modal([](QDialog& d) { return int(QDialog::Rejected); }, QStringLiteral("FrmChoPD"));
        f.avanzado();
        QCOMPARE(valor_l(QStringLiteral("SELECT mi_comentario FROM enc_mov_inv WHERE mi_id = 1")).toString(),
                 QStringLiteral("Proceso Registrado desde ventas"));
        guion().responder_modal(
            [](QDialog& d) {
                auto& p = static_cast<FrmChoPD&>(d);
                p.txtComentario->setText(QStringLiteral("Entregar de mañana"));
                p.txtNombre->setText(QStringLiteral("Juan"));
                traspaso_logistica().despacho_comentario = p.txtComentario->text();
                traspaso().despacho_dato2 = p.txtNombre->text();
                d.accept();
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmChoPD"));
        f.avanzado();
        guion().verificar();
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT mi_comentario, mi_nom_cho, mi_cod_trans FROM enc_mov_inv WHERE mi_id = 1"));
        QCOMPARE(rs.texto(QStringLiteral("mi_comentario")), QStringLiteral("Entregar de mañana"));
        QCOMPARE(rs.texto(QStringLiteral("mi_nom_cho")), QStringLiteral("Juan"));
        QCOMPARE(rs.texto(QStringLiteral("mi_cod_trans")), QStringLiteral("T2"));
        QCOMPARE(f.hoja_larga().texto(2, 9), QStringLiteral("T2 Carga Segura"));
        QCOMPARE(f.hoja_larga().texto(1, 13), QStringLiteral("Entregar de mañana"));
        QStringList encabezado;
        for (const auto& p : f.lineas_encabezado()) encabezado << p.etiqueta + QLatin1Char('=') + p.valor;
        QVERIFY(encabezado.contains(QStringLiteral("Chofer=V-5 Juan")));
        QVERIFY(encabezado.contains(QStringLiteral("=Entregar de mañana")));
    }
};

class PruebaReportesDespacho : public QObject {
    Q_OBJECT

    void fixture() {
        preparar_logistica();
        const int alm = almacen_principal();
        articulo_logistica(QStringLiteral("A1"));
        cliente_logistica(QStringLiteral("J"), QStringLiteral("200"), QStringLiteral("Ferretería Dos"));
        almacenista(QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("Luis Pérez"), QStringLiteral("luis"));
        almacenista(QStringLiteral("A"), QStringLiteral("8"), QStringLiteral("Beatriz Ruiz"), QStringLiteral("bea"));
        for (int i = 1; i <= 3; ++i)
            pedido(i, alm, QStringLiteral("FV"), 10 + i, QStringLiteral("J"), QStringLiteral("200"), kDia, {{QStringLiteral("A1"), 1}},
                   i == 3 ? QStringLiteral("ASIGNADO") : QStringLiteral("CHEQUEADO"));
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_tipo_alm = 'A', mi_codi_alm = '7', mi_tipo_ped = mi_id"));
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status2 = 'DESPACHADO' WHERE mi_id = 1"));
        historial(1, alm, QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("ASIGNADO"), QDate(2025, 3, 1));
        historial(1, alm, QStringLiteral("A"), QStringLiteral("8"), QStringLiteral("AYUDANTE"), QDate(2025, 3, 2));
        historial(1, alm, QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("DESPACHADO"), QDate(2025, 3, 31));
        historial(2, alm, QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("ASIGNADO"), QDate(2025, 3, 5));
        historial(3, alm, QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("ASIGNADO"), QDate(2025, 4, 1));
    }

private slots:
    void cleanup() { fijar_reloj(std::nullopt); }

    void pedidos_despachados() {
        EmpresaPrueba e(Esquema::Completa);
        fixture();
        FrmLogPedDes f;
        QCOMPARE(f.cmbAlmacenista->count(), 3);
        {
            // before any list: the headings of row 6, the widths and the hidden key columns
            const Hoja& h = f.hoja();
            QCOMPARE(h.filas(), 6);
            QCOMPARE(h.texto(1, 6), QStringLiteral("Fecha"));
            QCOMPARE(h.texto(8, 6), QStringLiteral("Usuario"));
            QCOMPARE(h.ancho_columna(4), 39.2);
            QVERIFY(h.columna_oculta(9) && h.columna_oculta(10));
        }
        f.DTPDesde->setDate(QDate(2025, 3, 1));
        f.DTPHasta->setDate(QDate(2025, 3, 31));
        f.VerReporte();
        f.VerReporte();
        Hoja& h = f.hoja();
        QCOMPARE(h.filas(), 8);
        // Oldest latest step first: order 2 (5 March), then order 1 (dispatched 31 March).
        QCOMPARE(h.texto(2, 7), QStringLiteral("FV 12"));
        QCOMPARE(h.texto(3, 7), QStringLiteral("CHEQUEADO"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("FV 11"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("31/03/2025"));
        QCOMPARE(h.texto(3, 8), QStringLiteral("DESPACHADO"));
        QCOMPARE(h.texto(8, 8), QStringLiteral("Luis Pérez"));
        f.cmbVer->setCurrentIndex(2);
        f.VerReporte();
        QCOMPARE(h.filas(), 7);
        QCOMPARE(h.texto(2, 7), QStringLiteral("FV 11"));
        f.cmbVer->setCurrentIndex(0);
        f.txtBuscar->setText(QStringLiteral("  FV 12 "));
        f.VerReporte();
        QCOMPARE(h.filas(), 7);
        QCOMPARE(h.texto(2, 7), QStringLiteral("FV 12"));
        // A double click on an order opens the dispatch change for it.
        int abierto = 0;
        guion().responder_modal([&abierto](QDialog&) {
            abierto = traspaso().movimiento_inventario_id;
            traspaso().movimiento_inventario_id = 0;
            return int(QDialog::Rejected);
        }, QStringLiteral("FrmCambioDespacho"));
        f.abrir_fila(7);
        guion().verificar();
        QCOMPARE(abierto, 2);
        f.abrir_fila(6);  // the heading opens nothing
        // an order whose clerk has no name stops the list at its row, with the warning; the cells
        // written before it stay
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_codi_alm = '99' WHERE mi_id = 2"));
        f.txtBuscar->clear();
        guion().esperar_mensaje(texto_uso_no_valido_null());
        f.VerReporte();
        guion().verificar();
        QCOMPARE(h.filas(), 7);
        QCOMPARE(h.texto(2, 7), QStringLiteral("FV 12"));
        QCOMPARE(h.texto(8, 7), QString());
    }

    // Becoming active sets the left, right and bottom margins and leaves the top one as it was.
    void margenes_al_activar() {
        EmpresaPrueba e(Esquema::Completa);
        preparar_logistica();
        FrmGuiaTransporte guias;
        FrmLogPedDes despachados;
        FrmRepPedAlm almacenista;
        struct Caso {
            QWidget* formulario;
            long izquierdo, derecho, inferior;
        };
        for (const Caso& c : {Caso{&guias, 1000, 100, 1000}, Caso{&despachados, 1000, 100, 1000}, Caso{&almacenista, 200, 100, 200}}) {
            margenes_impresion() = MargenesImpresion{1, 2, 3, 4};
            QEvent activa(QEvent::WindowActivate);
            QCoreApplication::sendEvent(c.formulario, &activa);
            const MargenesImpresion& m = margenes_impresion();
            QCOMPARE(QList<long>({m.izquierdo, m.derecho, m.superior, m.inferior}), QList<long>({c.izquierdo, c.derecho, 3, c.inferior}));
        }
    }

    void pedidos_por_almacenista() {
        EmpresaPrueba e(Esquema::Completa);
        fixture();
        FrmRepPedAlm f;
        QCOMPARE(f.hoja().filas(), 5);
        QCOMPARE(f.hoja().ancho_columna(4), 18.39);  // the designed widths before any report
        f.DTPDesde->setDate(QDate(2025, 3, 1));
        f.DTPHasta->setDate(QDate(2025, 3, 31));
        f.VerReporte();
        Hoja& h = f.hoja();
        QCOMPARE(h.texto(2, 6), QStringLiteral("RESUMEN DE PEDIDOS POR ALMACENISTA"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("Beatriz Ruiz"));
        QCOMPARE(h.numero(2, 8), 1.0);
        QCOMPARE(h.texto(1, 9), QStringLiteral("Luis Pérez"));
        QCOMPARE(h.numero(2, 9), 1.0);
        QCOMPARE(h.numero(3, 9), 1.0);
        QCOMPARE(h.texto(2, 12), QStringLiteral("DETALLE DE PEDIDOS POR ALMACENISTA"));
        // Detail: checked orders only, by clerk name then date; the assistant's row says so.
        QCOMPARE(h.texto(6, 14), QStringLiteral("Beatriz Ruiz"));
        QCOMPARE(h.texto(8, 14), QStringLiteral("AYUDANTE"));
        QCOMPARE(h.texto(2, 15), QStringLiteral("FV11"));
        QCOMPARE(h.texto(7, 15), QStringLiteral("TIPO CORTO"));
        QCOMPARE(h.texto(8, 15), QString());
        QCOMPARE(h.texto(7, 16), QStringLiteral("TIPO LARGO"));
        QCOMPARE(h.filas(), 16);
        f.cmbAlmacenista->setCurrentIndex(1);  // Beatriz
        f.VerReporte();
        QCOMPARE(h.filas(), 13);
        QCOMPARE(h.texto(6, 13), QStringLiteral("Beatriz Ruiz"));
        // a requester without a name stops the build at its row, with the warning; the rows written
        // before it stay
        conexion().ejecutar(QStringLiteral("UPDATE clientes SET razonsocial = NULL"));
        guion().esperar_mensaje(QStringLiteral("Uso no válido de Null"));
        f.VerReporte();
        guion().verificar();
        QCOMPARE(h.texto(1, 8), QStringLiteral("Beatriz Ruiz"));
        QCOMPARE(h.filas(), 13);
        QCOMPARE(h.texto(6, 13), QString());
    }
};

MORVEL_TEST_DB(PruebaGuias)
MORVEL_TEST_DB(PruebaPedidoAlmacen)
MORVEL_TEST_DB(PruebaReportesDespacho)
#include "prueba_guias.moc"
