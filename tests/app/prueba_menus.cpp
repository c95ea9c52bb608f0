#include "app/menus.h"
#include "tests/support/morvel_test.h"

#include <QRegularExpression>
#include <QSet>

using namespace morvel;

class PruebaTablaMenus : public QObject {
    Q_OBJECT
private slots:
    void estructura() {
        QSet<QString> vistos;
        const QRegularExpression formato(QStringLiteral(R"(^\d\d(\.\d\d\d){0,3}$)"));
        for (const EntradaMenu& e : entradas_menu()) {
            const QString o = QString::fromUtf8(e.objeto);
            QVERIFY2(!vistos.contains(o), qPrintable(o));
            if (*e.padre) QVERIFY2(vistos.contains(QString::fromUtf8(e.padre)), qPrintable(o));  // parents come first
            vistos.insert(o);
            if (*e.codigo) QVERIFY2(formato.match(QString::fromUtf8(e.codigo)).hasMatch(), qPrintable(o));
            const bool abre = e.apertura != Apertura::Submenu && e.apertura != Apertura::Separador &&
                              e.apertura != Apertura::Accion;
            if (abre) QVERIFY2(*e.formulario, qPrintable(o));
        }
    }

    // Entries marked as writing data carry a code; those the menus give none test no right,
    // whatever their forms write.
    void codigos_de_las_entradas() {
        for (const EntradaMenu& e : entradas_menu())
            if (e.tiene(CambiaDatos)) QVERIFY2(*e.codigo, e.objeto);
        for (const char* sin : {"mn_odp", "mn_asv", "mn_cho", "mn_veex", "mn_impc", "mn_pol", "mn_med", "mn_plg",
                                "mn_racp", "mn_aal", "mn_lpd", "mn_lpa", "mn_gdt", "mn_me", "mn_sap", "mn_ret_islr",
                                "mn_ccv", "mn_fze", "mn_acd", "mn_cpa", "mn_rdep", "mn_cvsp", "Cascada", "mn_anular",
                                "mn_eli", "mn_desc", "mn_esi"}) {
            const EntradaMenu* e = buscar_entrada_menu(sin);
            QVERIFY2(e, sin);
            QVERIFY2(!*e->codigo, sin);
        }
        // The maintenance forms are opened from the production menu's "Mantenimiento" only; no
        // module menu carries a request entry of its own. The request list opens under the seven
        // codes of the menu table, one entry each; the other forms under their group "08" codes.
        QStringList solicitudes;
        for (const EntradaMenu& e : entradas_menu())
            for (const char* f : {"FrmDetMtto", "FrmPlanMtto", "FrmRInsMtto", "FrmRMttoAF", "FrmRMttoMq"})
                if (qstrcmp(e.formulario, f) == 0) {
                    if (qstrcmp(f, "FrmDetMtto") == 0) solicitudes << QString::fromUtf8(e.codigo);
                    else QVERIFY2(QByteArray(e.codigo).startsWith("08."), e.objeto);
                    QVERIFY2(qstrcmp(e.padre, "mn_mtto") == 0 || qstrcmp(e.padre, "mn_rmtto") == 0, e.objeto);
                }
        QCOMPARE(solicitudes, (QStringList{"01.009", "02.009", "03.012", "04.016", "05.008", "08.003", "09.007"}));
        QCOMPARE(QString::fromUtf8(buscar_entrada_menu("mn_smvta")->titulo), QStringLiteral("Solicitud Mantenimiento"));
        // no entry keeps a code that was taken off the menus
        QSet<QString> retirados;
        for (const char* k : codigos_retirados()) retirados.insert(QString::fromUtf8(k));
        for (const EntradaMenu& e : entradas_menu()) QVERIFY2(!retirados.contains(QString::fromUtf8(e.codigo)), e.objeto);
    }

    // The menus that the user's rights switch on, by code.
    void menus_por_derechos() {
        QMap<QString, QString> m;
        for (const EntradaMenu& e : entradas_menu())
            if (e.apertura == Apertura::Submenu && *e.codigo) m.insert(QString::fromUtf8(e.codigo), QString::fromUtf8(e.objeto));
        QCOMPARE(m.size(), 27);
        QCOMPARE(m.value("08"), QStringLiteral("mn_12"));  // "MultiMonedas"
        QCOMPARE(m.value("09"), QStringLiteral("mn_10"));  // "Producción"
        QCOMPARE(m.value("04.017.001"), QStringLiteral("mn_otros"));
        for (const char* libre : {"mn_log", "mn_11", "mn16", "mn_ayuda"}) QVERIFY(!*buscar_entrada_menu(libre)->codigo);
    }

    // The dollar-rate form opens modally from the entry of its own code, counting no use.
    void entrada_dolar() {
        const EntradaMenu* d = buscar_entrada_menu("mn_dolar");
        QVERIFY(d);
        QCOMPARE(QByteArray(d->padre), QByteArray("mn_08"));
        QCOMPARE(QByteArray(d->codigo), QByteArray("06.009"));
        QCOMPARE(QByteArray(d->formulario), QByteArray("FrmDolar"));
        QCOMPARE(d->apertura, Apertura::Modal);
    }

    void listas_dinamicas() {
        QStringList ventas;
        for (const EntradaMenu& e : entradas_menu())
            if (e.tiene(Dinamica) && QByteArray(e.padre) == "mnVtaGen") ventas << QString::fromUtf8(e.titulo);
        QCOMPARE(ventas, (QStringList{"Por Artículos", "Anuales", "Por Clientes", "Por Clientes Período", "Por Zonas", "-",
                                      "Por Vendedores", "Semanales"}));
        const EntradaMenu* r = buscar_entrada_menu("mnComRep_3");
        QCOMPARE(QString::fromUtf8(r->titulo), QStringLiteral("Relación de Gastos"));
        QCOMPARE(QByteArray(r->codigo), QByteArray("03.013.003"));
        QCOMPARE(r->accion, Accion::PermisoRelacionGastos);
    }
};

MORVEL_TEST(PruebaTablaMenus)

#include "prueba_menus.moc"
