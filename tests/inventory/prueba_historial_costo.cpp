// The article's cost history and the warehouse verification over one table of movements: an
// exit before any entry, purchases after a negative stock, a credit note and a transfer entry,
// with "Considerar Negativos" off and on; the figures each writes back.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/contexto_menu.h"
#include "core/traspaso.h"
#include "core/hoja/hoja_vista.h"
#include "core/ui/formularios.h"
#include "inventory/frm_costo_prom.h"
#include "inventory/frm_ver_alm.h"
#include "inventory/historial_costo.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kFin(2025, 3, 31);

struct Fijo {
    int alm = 0, otro = 0;
    int ubic = 0;
    QList<int> lineas;  // mid_id in table order
};

// A confirmed movement of one line written as stored (so each column is the table's).
int linea(const Fijo& f, int signo, int dia, double cantidad, double precio, const QString& prov = {}, const QString& nro_fc = {},
          const QString& tipo_doc = {}, int prod = 0, int alm_rel = 0) {
    Conexion& c = conexion();
    const int id = contar(QStringLiteral("SELECT MAX(mi_id) FROM enc_mov_inv")) + 1;
    c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_cod_prov, mi_nro_fc, mi_tipo_doc, "
                              "mi_prod, mi_cod_alm_rel, mi_confirmado, mi_mov) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
               {id, f.alm, signo, QDate(2025, 3, dia), prov.isEmpty() ? QVariant() : prov, nro_fc.isEmpty() ? QVariant() : nro_fc,
                tipo_doc.isEmpty() ? QVariant() : tipo_doc, prod, alm_rel == 0 ? QVariant() : alm_rel, sesion().dialecto_verdadero});
    c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                              "mid_cantidad, mid_precio, mid_id_ubicacion) VALUES (?, ?, ?, 'P', 'Artículo P', ?, ?, ?)"),
               {id, f.alm, signo, cantidad, precio, f.ubic});
    return static_cast<int>(c.ultimo_id());
}

Fijo preparar() {
    Fijo f;
    f.alm = almacen(QStringLiteral("Principal"), 0, true, &f.ubic);
    f.otro = almacen(QStringLiteral("Depósito"));
    articulo(QStringLiteral("P"));
    f.lineas << linea(f, -1, 1, 2, 0);                                    // exit before any entry
    f.lineas << linea(f, 1, 2, 10, 10, QStringLiteral("P1"), QStringLiteral("F1"));  // purchase
    f.lineas << linea(f, -1, 3, 11, 0);                                   // stock -3 (history)
    f.lineas << linea(f, 1, 4, 5, 12, QStringLiteral("P1"), QStringLiteral("F2"));   // purchase after a negative stock
    f.lineas << linea(f, 1, 5, 1, 99, {}, {}, QStringLiteral("NC"));      // credit note
    f.lineas << linea(f, 1, 6, 3, 50, {}, {}, {}, 0, f.otro);             // transfer entry
    linea(f, 1, 20, 0, 7);                                                // a zero line
    return f;
}

double precio_guardado(int mid_id) {
    return valor(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id = ?"), {mid_id}).toDouble();
}
double promedio_guardado(int mid_id) {
    return valor(QStringLiteral("SELECT mid_precio_prom FROM det_mov_inv WHERE mid_id = ?"), {mid_id}).toDouble();
}

}  // namespace

class PruebaHistorialCosto : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_estado();
        fijar_reloj(QDateTime(kFin, QTime(12, 0)));
    }
    void cleanup() { fijar_reloj(std::nullopt); }

    void corte_del_promedio_anterior() {
        const QList<QPair<double, double>> casos = {{1234.56789012, 1234.56789}, {15, 15}, {12345678901.25, 12345678901},
                                                    {-3.14159265358, -3.1415926}, {0.123456789012, 0.12345678}};
        for (const auto& [dado, esperado] : casos) QCOMPARE(corte_promedio_anterior(dado), esperado);
    }

    // Price shown, entries' average, running stock and running average of each row; "Guardar"
    // writes mid_precio, mid_precio_prom and pro_costo.
    void historial_del_articulo() {
        EmpresaPrueba emp(Esquema::Completa);
        const Fijo f = preparar();
        std::vector<FilaHistorialCosto> fs = historial_costo(QStringLiteral("P"), kFin);
        QCOMPARE(fs.size(), size_t(6));
        struct Esperado {
            double cantidad, precio, costo_entradas, existencia, costo_ajustado;
        };
        const QList<Esperado> esperados = {
            {-2, 0, 0, -2, 0}, {10, 10, 10, 8, 10}, {-11, 10, 10, -3, 10},
            {5, 12, 12, 2, 15},     // (12 x 5 - 3 x 10) / 2
            {1, 15, 26.5, 3, 15},   // a credit note leaves the average
            {3, 15, 309.0 / 9, 6, 15},  // a transfer comes in at the running average
        };
        for (int i = 0; i < esperados.size(); ++i) {
            const Esperado& e = esperados[i];
            QCOMPARE(fs[i].cantidad, e.cantidad);
            QCOMPARE(fs[i].precio, e.precio);
            QCOMPARE(fs[i].costo_entradas, e.costo_entradas);
            QCOMPARE(fs[i].existencia, e.existencia);
            QCOMPARE(fs[i].costo_ajustado, e.costo_ajustado);
            QCOMPARE(fs[i].mid_id, f.lineas[i]);
        }
        QCOMPARE(fs[5].almacen_destino, QStringLiteral("Depósito"));
        QCOMPARE(fs[4].documento, QStringLiteral("NC "));
        guardar_historial_costo(QStringLiteral("P"), fs);
        QCOMPARE(precio_guardado(f.lineas[2]), 10.0);
        QCOMPARE(precio_guardado(f.lineas[5]), 15.0);
        QCOMPARE(promedio_guardado(f.lineas[3]), 15.0);
        QCOMPARE(pro_costo(QStringLiteral("P")), 15.0);

        // Readjusted: the credit note enters at the running average.
        reajustar_historial_costo(fs);
        QCOMPARE(fs[4].precio, 15.0);
        QCOMPARE(fs[4].costo, 15.0);
        QCOMPARE(fs[1].precio, 10.0);

        // Up to the first day only the exit is listed; without entries' average it is deleted.
        const std::vector<FilaHistorialCosto> uno = historial_costo(QStringLiteral("P"), QDate(2025, 3, 1));
        QCOMPARE(uno.size(), size_t(1));
        eliminar_lineas_sin_promedio(uno);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_id = ?"), {f.lineas[0]}), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_cod_art = 'P'")), 6);
        // No movement up to the date: pro_costo becomes 0.
        guardar_historial_costo(QStringLiteral("P"), historial_costo(QStringLiteral("P"), QDate(2025, 2, 1)));
        QCOMPARE(pro_costo(QStringLiteral("P")), 0.0);
    }

    // The verification: only purchases and production lines cost; a negative stock is dropped
    // (option off) or carried (option on). "Procesar" writes the rounded figures.
    void verificacion_de_almacenes() {
        EmpresaPrueba emp(Esquema::Completa);
        const Fijo f = preparar();
        struct Caso {
            bool negativos;
            QList<double> existencias, precios, costos;
        };
        const QList<Caso> casos = {
            {false, {-2, 10, -1, 5, 6, 9}, {10, 10, 10, 12, 12, 12}, {10, 10, 10, 12, 12, 12}},
            {true, {-2, 8, -3, 2, 3, 6}, {10, 10, 10, 12, 12, 12}, {10, 10, 10, 15, 15, 15}},
        };
        for (const Caso& c : casos) {
            FiltroVerificacion fv;
            fv.fecha = kFin;
            fv.negativos = c.negativos;
            const std::vector<LineaVerificacion> ls = verificar_almacenes(fv);
            QCOMPARE(ls.size(), size_t(6));
            for (int i = 0; i < 6; ++i) {
                QCOMPARE(ls[i].existencia, c.existencias[i]);
                QCOMPARE(ls[i].precio, c.precios[i]);
                QCOMPARE(ls[i].costo, c.costos[i]);
                QCOMPARE(ls[i].entrada, 0.0);
            }
            procesar_verificacion(ls);
            QCOMPARE(pro_costo(QStringLiteral("P")), c.costos.last());
            QCOMPARE(promedio_guardado(f.lineas[3]), c.costos[3]);
            QCOMPARE(precio_guardado(f.lineas[2]), 10.0);
        }
        // A warehouse where the article never moved lists nothing.
        FiltroVerificacion fv;
        fv.fecha = kFin;
        fv.almacen = f.otro;
        QVERIFY(verificar_almacenes(fv).empty());
        // A production line carrying a purchase number shows its quantity as "Entrada".
        linea(f, 1, 25, 4, 20, {}, QStringLiteral("F9"), {}, 1);
        fv.almacen = 0;
        const std::vector<LineaVerificacion> ls = verificar_almacenes(fv);
        QCOMPARE(ls.back().entrada, 4.0);
        QCOMPARE(ls.back().precio, 20.0);
        QCOMPARE(ls.back().costo, 14.46);  // (4 x 20 + 9 x 12) / 13, to the mask's two decimals
    }

    // The window: a group set in its list, by the program as by the user, offers that group's
    // articles, and "Ver" lists the chosen article's lines in every warehouse.
    void verificacion_en_la_ventana() {
        EmpresaPrueba emp(Esquema::Completa);
        const Fijo f = preparar();
        articulo(QStringLiteral("Q"));
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('00077', 'Herramientas')"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET gruart = '00077' WHERE codigo = 'P'"));
        FrmVerAlm v;
        const int grupo = v.cmbGru->findText(QStringLiteral("Herramientas"), Qt::MatchStartsWith);
        QVERIFY(grupo > 0);
        v.cmbGru->setCurrentIndex(grupo);
        QCOMPARE(v.cmbArt->count(), 2);
        QVERIFY(v.cmbArt->itemText(1).endsWith(QStringLiteral("P")));
        v.cmbArt->setCurrentIndex(1);
        v.DtpFecha->setDate(kFin);
        v.ver();
        QCOMPARE(v.Lista->topLevelItemCount(), 6);
        QCOMPARE(v.Lista->topLevelItem(5)->text(0), QString::number(f.lineas[5]));
        // Back on "(Seleccione Grupo)" only the first item stays.
        v.cmbGru->setCurrentIndex(0);
        QCOMPARE(v.cmbArt->count(), 1);
    }

    // Prices, averages and costs of more decimals than their columns keep (thirds, halves at the
    // sixth decimal either side, a purchase price stored with more decimals): the history writes
    // each as its five-decimal column holds it while each average goes on from the unrounded one
    // before it, the same to the bit on both back ends; the verification writes its figures as the
    // columns hold them too, whatever the decimals of its mask.
    void cifras_como_las_guardan_las_columnas() {
        EmpresaPrueba emp(Esquema::Completa);
        Fijo f;
        f.alm = almacen(QStringLiteral("Principal"), 0, true, &f.ubic);
        articulo(QStringLiteral("P"));
        struct Linea {
            int signo;
            double cantidad, precio;
            bool compra;  // a supplier's purchase: its own price counts
        };
        struct Caso {
            const char* nombre;
            QList<Linea> lineas;
            QList<double> precios, promedios;
        };
        const QList<Caso> casos = {
            {"tercios", {{1, 3, 1, true}, {1, 6, 2, true}, {-1, 2, 0, false}, {1, 3, 50, false}},
             {1, 2, 1.66667, 1.66667}, {1, 1.66667, 1.66667, 1.66667}},
            {"medio hacia arriba", {{1, 2, 1, true}, {1, 2, 1.00001, true}, {-1, 1, 0, false}}, {1, 1.00001, 1.00001}, {1, 1.00001, 1.00001}},
            // (9 x 1.66666666 + 9) / 18 = 1.33333333: the average goes on unrounded, its tenth
            // character cut, not from the 1.66667 stored (which would give 1.333335)
            {"sigue del promedio sin redondear", {{1, 3, 1, true}, {1, 6, 2, true}, {1, 9, 1, true}}, {1, 2, 1}, {1, 1.66667, 1.33333}},
            {"precio de compra con mas decimales", {{1, 3, 10.0 / 3, true}, {1, 3, 2, true}}, {3.33333, 2}, {3.33333, 2.66666}},
        };
        const auto exacto = [](double v) { return QString::number(v, 'g', 17); };
        for (const Caso& k : casos) {
            conexion().ejecutar(QStringLiteral("DELETE FROM det_mov_inv"));
            conexion().ejecutar(QStringLiteral("DELETE FROM enc_mov_inv"));
            QList<int> ids;
            int dia = 0;
            for (const Linea& l : k.lineas)
                ids << linea(f, l.signo, ++dia, l.cantidad, l.precio, l.compra ? QStringLiteral("P1") : QString(),
                             l.compra ? QStringLiteral("F%1").arg(dia) : QString());
            guardar_historial_costo(QStringLiteral("P"), historial_costo(QStringLiteral("P"), kFin));
            for (int i = 0; i < ids.size(); ++i) {
                QCOMPARE(QStringLiteral("%1 %2").arg(k.nombre, exacto(precio_guardado(ids[i]))),
                         QStringLiteral("%1 %2").arg(k.nombre, exacto(k.precios[i])));
                QCOMPARE(QStringLiteral("%1 %2").arg(k.nombre, exacto(promedio_guardado(ids[i]))),
                         QStringLiteral("%1 %2").arg(k.nombre, exacto(k.promedios[i])));
            }
            QCOMPARE(exacto(pro_costo(QStringLiteral("P"))), exacto(k.promedios.last()));

            FiltroVerificacion fv;
            fv.fecha = kFin;
            fv.decimales = 6;
            procesar_verificacion(verificar_almacenes(fv));
            for (const int id : ids)
                for (const double v : {precio_guardado(id), promedio_guardado(id)})
                    QVERIFY2(exacto(v) == exacto(como_columna(v, 5)), qPrintable(QStringLiteral("%1 %2").arg(k.nombre, exacto(v))));
        }
        // (the last purchase's average at six decimals, 2.666665, as the column holds it)
        QCOMPARE(exacto(pro_costo(QStringLiteral("P"))), exacto(2.66666));
    }

    // A double click opens the row's document on its side (a supplier's purchase, else a sale),
    // and back from it the history is read again.
    void documento_de_una_fila() {
        EmpresaPrueba emp(Esquema::Completa);
        const Fijo f = preparar();
        traspaso().articulo_codigo = QStringLiteral("P");
        traspaso().fecha_hasta_reporte = kFin;
        struct Abierto {
            QString formulario, tipo, numero, proveedor;
            short modo = 1;
        } abierto;
        for (const char* n : {"FrmVentas", "FrmCompras"}) {
            const QString nombre = QString::fromLatin1(n);
            registrar_formulario(nombre, [nombre] {
                auto* d = new QDialog;
                d->setObjectName(nombre);
                return d;
            });
        }
        FrmCostoProm w;
        w.cargar_historial_costo();
        QCOMPARE(w.filas().size(), size_t(6));
        // With no end date handed since the program started, the zero date: nothing is listed;
        // a form asking for no end date gets every movement.
        for (const auto& [hasta, filas] : {std::pair{Traspaso{}.fecha_hasta_reporte, size_t(0)}, std::pair{QDate(), size_t(6)}}) {
            traspaso().fecha_hasta_reporte = hasta;
            w.cargar_historial_costo();
            QCOMPARE(w.filas().size(), filas);
        }
        traspaso().fecha_hasta_reporte = kFin;
        w.cargar_historial_costo();
        const auto abrir = [&](int fila, const QString& formulario) {
            guion().responder_modal(
                [&](QDialog& d) {
                    abierto = {d.objectName(), traspaso().documento_tipo, traspaso().documento_numero, traspaso().documento_proveedor,
                               contexto_menu().modo_consulta};
                    linea(f, 1, 7, 2, 10);  // a movement written meanwhile
                    return int(QDialog::Rejected);
                },
                formulario);
            emit w.fpLista->doubleClicked(w.fpLista->model()->index(fila - 1, 0));
            guion().verificar();
        };
        abrir(2, QStringLiteral("FrmCompras"));  // the purchase of supplier P1
        QCOMPARE(abierto.formulario, QStringLiteral("FrmCompras"));
        QCOMPARE(abierto.proveedor, QStringLiteral("P1"));
        QCOMPARE(abierto.modo, short(0));
        QCOMPARE(w.filas().size(), size_t(7));
        abrir(5, QStringLiteral("FrmVentas"));  // the credit note, no supplier: the sales side
        QCOMPARE(abierto.formulario, QStringLiteral("FrmVentas"));
        QCOMPARE(abierto.tipo, QStringLiteral("NC"));
        QCOMPARE(abierto.modo, short(-1));
        QCOMPARE(w.filas().size(), size_t(8));
    }
};

MORVEL_TEST_DB(PruebaHistorialCosto)
#include "prueba_historial_costo.moc"
