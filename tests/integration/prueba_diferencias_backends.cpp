// What the two back ends once stored, grouped, compared or refused differently, each case run on
// both: an article's stock and average with all their decimals (new companies and companies whose
// columns were narrower), codes holding ß, a collection's amount at its rate, the cash close by
// movement type, a text longer than its column by its blanks at the end, a number larger than its
// column, a null text, and a typed text no column can hold.
#include "config/frm_iva.h"
#include "core/db/columnas.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "inventory/frm_c_alm.h"
#include "sales/caja/cierre_caja.h"
#include "sales/caja/cobro_caja.h"
#include "schema/columnas_ampliadas.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/backends_prueba.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTreeWidget>

#include <bit>
#include <functional>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2025, 3, 10);

QString bits(double d) { return QString::number(std::bit_cast<quint64>(d), 16); }

// The stock and average of article A1 and of its copy in the change log, as the figures' bits.
QStringList figuras_articulo() {
    QStringList r;
    for (const QString& tabla : {QStringLiteral("articulos"), QStringLiteral("log_articulos")}) {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT existencia, pro_costo FROM %1 WHERE codigo = 'A1'").arg(tabla));
        r << (rs.eof() ? QStringLiteral("-") : bits(rs.doble(QStringLiteral("existencia"))) + u'|' + bits(rs.doble(QStringLiteral("pro_costo"))));
    }
    return r;
}

// What each column of every table of the company on `c` holds, as the data layer's checks read it:
// "tabla.columna" -> "texto <width>", "número <whole digits>,<decimals>" or "-".
QMap<QString, QString> limites_de_columnas(Conexion& c)
{
    Recordset rs;
    rs.abrir(c, c.es_mysql() ? QStringLiteral("SELECT c.TABLE_NAME, c.COLUMN_NAME FROM information_schema.COLUMNS c JOIN "
                                              "information_schema.TABLES t ON t.TABLE_SCHEMA = c.TABLE_SCHEMA AND t.TABLE_NAME = "
                                              "c.TABLE_NAME WHERE c.TABLE_SCHEMA = DATABASE() AND t.TABLE_TYPE = 'BASE TABLE'")
                             : QStringLiteral("SELECT m.name, p.name FROM sqlite_schema m, pragma_table_info(m.name) p WHERE "
                                              "m.type = 'table' AND substr(m.name, 1, 7) <> 'sqlite_'"));
    QList<std::pair<QString, QString>> columnas;
    for (; !rs.eof(); rs.siguiente())
        columnas.append({rs.campo(0).toString().toLower(), rs.campo(1).toString().toLower()});
    rs.cerrar();
    QMap<QString, QString> r;
    for (const auto& [tabla, columna] : columnas) {
        const LimiteTexto t = limite_columna(c, tabla, columna);
        const LimiteNumero n = limite_numero(c, tabla, columna);
        r.insert(tabla + u'.' + columna, t.ancho >= 0 ? QStringLiteral("texto %1").arg(t.ancho)
                                         : n.enteros >= 0 ? QStringLiteral("número %1,%2").arg(n.enteros).arg(n.decimales)
                                                          : QStringLiteral("-"));
    }
    return r;
}

}  // namespace

class PruebaDiferenciasBackends : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase()
    {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sql(QStringLiteral("DELETE FROM cuentas_bancarias WHERE codigo IN ('CJ', 'BX')"));
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('CJ', 'Caja', -1), ('BX', 'Banco X', 0)"));
    }
    void cleanupTestCase() { empresa_.reset(); }

    // Every column of a started company declares on SQLite the width or the digits it declares on
    // the server, so that both refuse the same texts and numbers: the whole description of both
    // companies compared, column by column (the tables both have: SQLite's own search tables are
    // its alone).
    void mismos_limites_de_columnas()
    {
        if (!conexion().es_mysql())
            QSKIP("compared in the run that has the server: a company on each back end");
        const QMap<QString, QString> servidor = limites_de_columnas(conexion());
        QMap<QString, QString> archivo;
        empresa_.reset();
        fijar_backend(Backend::SQLite);
        {
            EmpresaPrueba sqlite(Esquema::Iniciada);
            archivo = limites_de_columnas(sqlite.conexion());
        }
        fijar_backend(Backend::MySQL);
        initTestCase();
        QSet<QString> tablas_servidor, tablas_archivo;
        for (auto i = servidor.cbegin(); i != servidor.cend(); ++i)
            tablas_servidor.insert(i.key().section(u'.', 0, 0));
        for (auto i = archivo.cbegin(); i != archivo.cend(); ++i)
            tablas_archivo.insert(i.key().section(u'.', 0, 0));
        QStringList diferencias;
        for (auto i = servidor.cbegin(); i != servidor.cend(); ++i)
            if (tablas_archivo.contains(i.key().section(u'.', 0, 0)) && archivo.value(i.key(), QStringLiteral("(no está)")) != i.value())
                diferencias << QStringLiteral("%1: MariaDB %2, SQLite %3").arg(i.key(), i.value(), archivo.value(i.key(), QStringLiteral("(no está)")));
        for (auto i = archivo.cbegin(); i != archivo.cend(); ++i)
            if (tablas_servidor.contains(i.key().section(u'.', 0, 0)) && !servidor.contains(i.key()))
                diferencias << QStringLiteral("%1: MariaDB (no está), SQLite %2").arg(i.key(), i.value());
        for (const QString& d : diferencias)
            qWarning("%s", qPrintable(d));
        QVERIFY2(diferencias.isEmpty(), qPrintable(diferencias.join(u'\n')));
        QVERIFY2(servidor.size() > 2000, qPrintable(QString::number(servidor.size())));
    }

    // A stock of 1.125 kg and an average of 10.77778 (the five decimals of the movement lines'
    // quantities and averages) come back as written, in the article and in its copy in the change
    // log; a company whose columns kept two decimals gets them widened by the structure update its
    // next start runs.
    void decimales_de_existencia_y_costo()
    {
        const double existencia = 1.125, costo = 10.77778;
        const QStringList esperado{bits(existencia) + u'|' + bits(costo), bits(existencia) + u'|' + bits(costo)};
        const auto escribir = [&] {
            vaciar({QStringLiteral("articulos"), QStringLiteral("log_articulos")});
            for (const QString& tabla : {QStringLiteral("articulos"), QStringLiteral("log_articulos")})
                sql(QStringLiteral("INSERT INTO %1 (codigo, descripcion, existencia, pro_costo) VALUES ('A1', 'Harina', ?, ?)").arg(tabla),
                    {existencia, costo});
        };
        escribir();
        QCOMPARE(figuras_articulo(), esperado);
        if (es_mariadb()) {
            sql(QStringLiteral("ALTER TABLE articulos MODIFY existencia double(15,2) NOT NULL DEFAULT '0', "
                               "MODIFY pro_costo double(15,2) NOT NULL DEFAULT '0'"));
            sql(QStringLiteral("ALTER TABLE log_articulos MODIFY existencia double(15,2) NOT NULL DEFAULT '0', "
                               "MODIFY pro_costo double(15,2) NOT NULL DEFAULT '0'"));
            escribir();
            QVERIFY(figuras_articulo() != esperado);
        }
        ampliar_columnas(conexion());
        escribir();
        QCOMPARE(figuras_articulo(), esperado);
        if (es_mariadb())
            QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(COLUMN_TYPE ORDER BY COLUMN_NAME) FROM information_schema.COLUMNS "
                                          "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'articulos' "
                                          "AND COLUMN_NAME IN ('existencia', 'pro_costo')"))
                         .toString(),
                     QStringLiteral("double(15,5),double(15,5)"));
    }

    // An older server company whose seller column still holds a text that is no number: the
    // server refuses making it an integer, and that refusal is given while the other columns of
    // the table are widened all the same.
    void vendedor_de_texto_no_detiene_las_ampliaciones()
    {
        if (!es_mariadb())
            QSKIP("the server's own column changes");
        vaciar({QStringLiteral("renventa"), QStringLiteral("encventa")});
        sql(QStringLiteral("ALTER TABLE encventa MODIFY codven varchar(10) DEFAULT NULL, MODIFY dolar double(10,2) NOT NULL DEFAULT '0'"));
        sql(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
        sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, codven) VALUES ('FV', 1, 'V-07')"));
        sql(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        bool rechazado = false;
        try {
            ampliar_columnas(conexion());
        } catch (const ErrorBD&) {
            rechazado = true;
        }
        const QString tipos = valor(QStringLiteral("SELECT GROUP_CONCAT(COLUMN_TYPE ORDER BY COLUMN_NAME) FROM information_schema.COLUMNS "
                                                   "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'encventa' "
                                                   "AND COLUMN_NAME IN ('codven', 'dolar')"))
                                  .toString();
        vaciar({QStringLiteral("encventa")});
        ampliar_columnas(conexion());
        QVERIFY(rechazado);
        QCOMPARE(tipos, QStringLiteral("varchar(10),double(15,2)"));
    }

    // ß is a letter of its own on both back ends: an article coded with it is neither the one
    // coded SS nor the one coded S, in the stock the engine stores and in the stock at a date.
    void codigos_con_eszett()
    {
        vaciar({QStringLiteral("det_mov_inv"), QStringLiteral("enc_mov_inv"), QStringLiteral("articulos"), QStringLiteral("saldo_inv")});
        fijar_reloj(QDateTime(kDia, QTime(10, 0)));
        traspaso() = Traspaso{};
        instalar_motor_inventario();
        int ubicacion = 0;
        const int almacen = almacen_ventas(QStringLiteral("Eszett"), &ubicacion);
        const QList<std::pair<QString, double>> articulos{{QStringLiteral("ß1"), 2}, {QStringLiteral("SS1"), 3}, {QStringLiteral("S1"), 4}};
        for (const auto& [codigo, cantidad] : articulos) {
            articulo_ventas(codigo, QStringLiteral("Inventario"), 10, QStringLiteral("A"), almacen);
            entrada_ventas(almacen, codigo, cantidad, 5 * cantidad);
        }
        FiltroExistencias f;
        f.fecha = kDia;
        f.articulos = {QStringLiteral("ß1"), QStringLiteral("SS1"), QStringLiteral("S1")};
        const ExistenciasFecha e = existencias_a_fecha(f);
        for (const auto& [codigo, cantidad] : articulos) {
            QCOMPARE(e.existencia(codigo), cantidad);
            QCOMPARE(numero(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {codigo}), cantidad);
        }
        QVERIFY(clave_codigo_existencia(QStringLiteral("ß1")) != clave_codigo_existencia(QStringLiteral("SS1")));
    }

    // What a document's payments add up to takes a line at a rate as its whole quotient (the
    // server gave it with nine decimals).
    void cobro_a_tasa()
    {
        vaciar({QStringLiteral("ren_cxc"), QStringLiteral("enc_cxc")});
        insertar(QStringLiteral("enc_cxc"), {{"id_mov", 1}, {"banco", "CJ"}, {"fecha", kDia}, {"tipo_mov", "EF"}, {"status", "PENDIENTE"}});
        insertar(QStringLiteral("ren_cxc"), {{"id_mov", 1}, {"tipo_doc", "FV"}, {"numero", 7}, {"monto", 100}, {"preferencial", 36.5},
                                             {"fecha", kDia}});
        insertar(QStringLiteral("ren_cxc"), {{"id_mov", 1}, {"tipo_doc", "FV"}, {"numero", 7}, {"monto", 1}, {"preferencial", 3},
                                             {"fecha", kDia}});
        QCOMPARE(bits(pagado_documento_caja(conexion(), QStringLiteral("FV"), 7)), bits(100 / 36.5 + 1 / 3.0));
    }

    // The close by movement type groups the egress lines by type and receiving account as the
    // program keys them: a missing, empty or blank account is one group, and an account or a type
    // written in other letters or with blanks at its end is the same one.
    void cierre_por_tipo_de_movimiento()
    {
        vaciar({QStringLiteral("ren_cxp"), QStringLiteral("enc_cxp"), QStringLiteral("ren_cxc"), QStringLiteral("enc_cxc")});
        const QList<std::tuple<int, QVariant, QVariant, double>> egresos{
            {1, QStringLiteral("PG"), QVariant(), 10},  {2, QStringLiteral("pg"), QString(), 20},
            {3, QStringLiteral("PG"), QStringLiteral(" "), 30}, {4, QStringLiteral("PG"), QStringLiteral("BX"), 1},
            {5, QStringLiteral("pG"), QStringLiteral("bx "), 2}, {6, QVariant(), QStringLiteral("BX"), 4}};
        for (const auto& [id, tipo, cuenta, monto] : egresos) {
            insertar(QStringLiteral("enc_cxp"), {{"id_mov", id}, {"banco", "CJ"}, {"fecha", kDia}, {"tipo_mov", tipo}, {"banco_ing", cuenta},
                                                 {"status", "PENDIENTE"}});
            insertar(QStringLiteral("ren_cxp"), {{"id_mov", id}, {"descripcion", "PAGO"}, {"monto", monto}, {"fecha", kDia}});
        }
        for (const auto& [id, tipo, monto, tasa] : {std::tuple{11, "EF", 100.0, 0.0}, std::tuple{12, "ef", 50.0, 10.0}}) {
            insertar(QStringLiteral("enc_cxc"), {{"id_mov", id}, {"banco", "CJ"}, {"fecha", kDia}, {"tipo_mov", tipo}, {"status", "PENDIENTE"}});
            insertar(QStringLiteral("ren_cxc"), {{"id_mov", id}, {"monto", monto}, {"preferencial", tasa}, {"fecha", kDia}});
        }
        FiltroCierreCaja f;
        f.caja = QStringLiteral("CJ");
        f.fecha = kDia;
        QStringList filas;
        for (const FilaCierreCaja& r : egresos_cierre_caja(conexion(), f))
            filas << QStringLiteral("%1|%2|%3").arg(r.texto, r.cuenta).arg(r.monto);
        for (const FilaCierreCaja& r : ingresos_cierre_caja(conexion(), f))
            filas << QStringLiteral("%1|%2|%3").arg(r.texto, r.documento).arg(r.monto);
        QCOMPARE(filas, (QStringList{"EGRESOS VARIOS|BX / Banco X|4", "PG| / |60", "PG|BX / Banco X|3", "EF|Total $ 30,00|150"}));
    }

    // A text one blank longer than its column is refused with the program's message, as one
    // character longer is; the text that fits is stored whole.
    void texto_con_blancos_al_final()
    {
        const int ancho = limite_columna(conexion(), QStringLiteral("alm_art"), QStringLiteral("desc_alm")).ancho;
        QVERIFY(ancho > 0);
        const QString cabe = QString(ancho - 1, u'x') + u' ';
        for (const QString& largo : {cabe + u' ', cabe + u'x', cabe + QStringLiteral("   ")}) {
            try {
                conexion().ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES (?)"), {largo});
                QFAIL("a text longer than its column was stored");
            } catch (const ErrorBD& e) {
                QCOMPARE(e.mensaje(), QStringLiteral("El campo desc_alm admite %1 caracteres").arg(ancho));
            }
        }
        sql(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES (?)"), {cabe});
        QCOMPARE(texto(QStringLiteral("SELECT desc_alm FROM alm_art WHERE id_alm = ?"), {int(conexion().ultimo_id())}), cabe);
    }

    // A number larger than its column declares (DOUBLE(15,5): 10 whole digits) is refused before
    // it reaches the database, with the program's message naming the field, the same on both
    // (the server refused it in its own words and SQLite stored it); the number that fits is stored
    // whole. The limit is the value rounded to the column's decimals, as the server takes it; a
    // column without declared digits takes any number; inside a unit of work nothing is left.
    void numero_mayor_que_su_columna()
    {
        vaciar({QStringLiteral("articulos")});
        sql(QStringLiteral("INSERT INTO articulos (codigo, descripcion, id) VALUES ('A1', 'Harina', 1)"));
        struct Caso {
            const char* columna;
            QVariant valor;
            const char* mensaje;  // empty: stored
        };
        const Caso casos[] = {
            {"precio", 9999999999.99999, ""},
            {"precio", -9999999999.99999, ""},
            {"precio", 10000000000.0, "El campo Precio admite 10 dígitos enteros"},
            {"precio", 9999999999.999996, "El campo Precio admite 10 dígitos enteros"},
            {"precio", -10000000000.0, "El campo Precio admite 10 dígitos enteros"},
            {"precio", qlonglong(10000000000), "El campo Precio admite 10 dígitos enteros"},
            {"precio", 99999999999999999.0, "El campo Precio admite 10 dígitos enteros"},
            {"pro_costo", 12345678901.5, "El campo pro_costo admite 10 dígitos enteros"},
            {"ult_costo", 9999999999999.99, ""},
            {"ult_costo", 10000000000000.0, "El campo ult_costo admite 13 dígitos enteros"},
            {"multiplo", 999.99, ""},
            {"multiplo", 1000, "El campo multiplo admite 3 dígitos enteros"},
        };
        for (const Caso& c : casos) {
            const QString columna = QString::fromLatin1(c.columna);
            const QString mensaje = QString::fromUtf8(c.mensaje);
            for (const QString& sentencia : {QStringLiteral("UPDATE articulos SET %1 = ? WHERE codigo = ?"),
                                             QStringLiteral("INSERT INTO articulos (%1, codigo, descripcion, id) VALUES (?, ?, 'Otro', 2)")}) {
                sql(QStringLiteral("DELETE FROM articulos WHERE codigo = 'A2'"));
                sql(QStringLiteral("UPDATE articulos SET %1 = 0").arg(columna));
                const QString codigo = sentencia.startsWith(u'U') ? QStringLiteral("A1") : QStringLiteral("A2");
                QString dado;
                try {
                    conexion().ejecutar(sentencia.arg(columna), {c.valor, codigo});
                } catch (const ErrorBD& e) {
                    dado = e.mensaje();
                }
                const QString caso = columna + u' ' + c.valor.toString() + u' ' + sentencia.left(6);
                QVERIFY2(dado == mensaje, qPrintable(caso + QStringLiteral(": ") + dado));
                const QVariant guardado = valor(QStringLiteral("SELECT %1 FROM articulos WHERE codigo = ?").arg(columna), {codigo});
                if (mensaje.isEmpty())
                    QVERIFY2(guardado.toDouble() == c.valor.toDouble(), qPrintable(caso));
                else
                    QVERIFY2(!guardado.isValid() || guardado.toDouble() == 0, qPrintable(caso));
            }
        }
        // a plain DOUBLE keeps any number, on both
        vaciar({QStringLiteral("ren_cxc"), QStringLiteral("enc_cxc")});
        insertar(QStringLiteral("enc_cxc"), {{"id_mov", 1}, {"banco", "CJ"}, {"fecha", kDia}});
        sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, monto) VALUES (?, ?)"), {1, 1e15});
        QCOMPARE(numero(QStringLiteral("SELECT monto FROM ren_cxc")), 1e15);
        // a unit of work that met the refusal leaves nothing of it
        try {
            unidad_de_trabajo(conexion(), [] {
                sql(QStringLiteral("INSERT INTO articulos (codigo, descripcion, id, precio) VALUES ('A3', 'Arroz', 3, 5)"));
                conexion().ejecutar(QStringLiteral("UPDATE articulos SET precio = ? WHERE codigo = 'A3'"), {1e10});
            });
            QFAIL("the unit of work was saved");
        } catch (const ErrorBD& e) {
            QCOMPARE(e.mensaje(), QStringLiteral("El campo Precio admite 10 dígitos enteros"));
        }
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM articulos WHERE codigo = 'A3'")), 0.0);
    }

    // A value of a form's box that its column cannot hold is refused naming the field by the
    // caption in front of the box (the label beside it in a grid, the label of its row in a form
    // layout), never by the column, the same on both; nothing is stored.
    void limite_nombrado_por_el_caption_de_su_caja()
    {
        const auto derechos = [](const QString& menu) {
            sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = ?"), {menu});
            insertar(QStringLiteral("permisologia"), {{"men_id", menu}, {"tipo", "V"}, {"codigo", "1"}, {"lectura", 0},
                                                      {"incluir", -1}, {"modificar", -1}, {"eliminar", -1}});
            sesion().usuario_tipo_codigo = QStringLiteral("V;1");
            menu_codigo_actual() = menu;
        };
        const auto almacen = [&](QLineEdit* FrmcAlm::*caja, const QString& texto) {
            return [=] {
                derechos(QStringLiteral("05.001"));
                traspaso().almacen_actual = 0;
                FrmcAlm f;
                f.show();
                f.txtDescrip->setText(QStringLiteral("Principal"));
                (f.*caja)->setText(texto);
                f.cmdAdd->click();
            };
        };
        struct Caso {
            const char* caso;
            std::function<void()> guardar;
            QString mensaje;
            const char* filas;  // the table the save would write
        };
        const Caso casos[] = {
            // (the warehouse's boxes take no more characters than their columns)
            {"warehouse name", almacen(&FrmcAlm::txtDescrip, QStringLiteral("Depósito ☃")),
             QStringLiteral("El campo Nombre no admite el carácter \"☃\""), "alm_art"},
            {"warehouse address", almacen(&FrmcAlm::txtUbicacion, QStringLiteral("Galpón \U0001F600")),
             QStringLiteral("El campo Ubicación Física no admite el carácter \"\U0001F600\""), "alm_art"},
            {"warehouse account", almacen(&FrmcAlm::txtCC, QStringLiteral("1.1.Ω")),
             QStringLiteral("El campo Cuenta Contable no admite el carácter \"Ω\""), "alm_art"},
            {"IVA rate's value",
             [&] {
                 derechos(QStringLiteral("06.008"));
                 FrmIva f;
                 f.show();
                 f.elegir(f.Lista->topLevelItem(0));
                 f.cmbIva->setCurrentText(QStringLiteral("B"));
                 f.DtpDesde->setDate(QDate(2030, 1, 1));
                 f.txtValor->setText(QStringLiteral("12345678901"));
                 f.cmdGuardar->click();
             },
             QStringLiteral("El campo Valor (%) admite 10 dígitos enteros"), "iva"},
        };
        for (const Caso& k : casos) {
            const QString tabla = QString::fromLatin1(k.filas);
            const double antes = numero(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla));
            guion().esperar_mensaje(k.mensaje);
            k.guardar();
            const QStringList textos = guion().textos();
            QVERIFY2(textos.size() == 1 && textos[0].trimmed() == k.mensaje, qPrintable(QString::fromUtf8(k.caso) + u':' + textos.join(u'|')));
            guion().verificar();
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla)), antes);
        }
    }

    // A null text is stored as Null on both (the server was given an empty text), an empty one as
    // an empty text.
    void texto_nulo()
    {
        vaciar({QStringLiteral("ren_cxc"), QStringLiteral("enc_cxc")});
        insertar(QStringLiteral("enc_cxc"), {{"id_mov", 1}, {"banco", "CJ"}, {"fecha", kDia}, {"nro_recibo", QString()}, {"concepto", ""}});
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE nro_recibo IS NULL AND concepto = ''")), 1.0);
        sql(QStringLiteral("UPDATE enc_cxc SET concepto = ?, nro_recibo = ? WHERE id_mov = 1"), {QString(), QString()});
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE nro_recibo IS NULL AND concepto IS NULL")), 1.0);
    }

    // A typed text no column can hold compares as Null in a plain "column = ?", on both: it finds
    // nothing, and neither does its negation.
    void texto_que_ninguna_columna_admite()
    {
        vaciar({QStringLiteral("articulos")});
        sql(QStringLiteral("INSERT INTO articulos (codigo, descripcion, id) VALUES ('A1', 'Harina', 1), ('?', 'Signo', 2)"));
        const QString raro = QStringLiteral("A1\U0001F600");
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM articulos WHERE codigo = ?"), {raro}), 0.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM articulos WHERE NOT (codigo = ?)"), {raro}), 0.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM articulos WHERE codigo = ?"), {QStringLiteral("\U0001F600")}), 0.0);
        int filas = -1;
        QVERIFY(conexion().intentar(QStringLiteral("UPDATE articulos SET descripcion = 'X' WHERE NOT (codigo = ?)"), {raro}, &filas));
        QCOMPARE(filas, 0);
    }
};

MORVEL_TEST_DB(PruebaDiferenciasBackends)
#include "prueba_diferencias_backends.moc"
