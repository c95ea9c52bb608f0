// Classification lists and external sellers: writers and the classification import file.
#include "core/db/recordset.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "masters/clasificaciones.h"
#include "masters/frm_clasif.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTemporaryDir>

using namespace morvel;
using namespace morvel::prueba;

namespace {

int contar(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

QString escribir(const QTemporaryDir& d, const QByteArray& texto) {
    const QString ruta = d.filePath(QStringLiteral("clasif.txt"));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(texto);
    return ruta;
}

}  // namespace

class PruebaClasificaciones : public QObject {
    Q_OBJECT
private slots:
    void guardar_y_eliminar() {
        EmpresaPrueba e(Esquema::Iniciada);
        const int antes = int(leer_clasificaciones(1).size());
        const int id = guardar_clasificacion(0, QStringLiteral("  Mayorista"), 1, 12.5);
        QCOMPARE(int(leer_clasificaciones(1).size()), antes + 1);
        QCOMPARE(guardar_clasificacion(id, QStringLiteral("Detal"), 1, 3), id);
        const std::vector<Clasificacion> l = leer_clasificaciones(1);
        QCOMPARE(l.back().descripcion, QStringLiteral("Detal"));
        QCOMPARE(l.back().monto, 3.0);
        eliminar_clasificacion(id);
        QCOMPARE(int(leer_clasificaciones(1).size()), antes);
        QCOMPARE(titulo_clasificacion(2), QStringLiteral("Tipo de Tarea"));
        QVERIFY(!clasificacion_con_monto(4));
    }

    // "Eliminar" asks under the program's own title (the question has no title of its own), deletes
    // the chosen entry and writes its audit row; with "(Nuevo)" chosen it deletes nothing and still
    // writes the audit row.
    void formulario_eliminar() {
        EmpresaPrueba e(Esquema::Iniciada);
        // the rights of the supplier menu, from which its record opens the editor
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        menu_codigo_actual() = QStringLiteral("03.002");
        traspaso().tabla_codigos = QStringLiteral("Clasificacion");
        traspaso().tabla_codigos_largo = QStringLiteral("1");
        const int id = guardar_clasificacion(0, QStringLiteral("Mayorista"), 1, 0);
        const int antes = contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion"));
        FrmClasif f;
        QCOMPARE(f.Lista->columnWidth(0), 8819 / 15);  // "Descripción", in twips
        int fila = -1;
        for (int i = 0; i < f.Lista->topLevelItemCount(); ++i)
            if (f.Lista->topLevelItem(i)->text(1) == QString::number(id)) fila = i;
        QVERIFY(fila > 0);
        f.elegir(fila);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el registro?"));
        f.cmdDel->click();
        QCOMPARE(guion().cajas().last().titulo, QCoreApplication::applicationName());
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_id = ?"), {id}), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Eliminó Clasificación Mayorista'")), 1);
        f.elegir(0);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el registro?"));
        f.cmdDel->click();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion")), antes - 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Eliminó Clasificación '")), 1);
    }

    // An import with deletion replaces one kind only; a failing line restores what was deleted.
    void importar() {
        EmpresaPrueba e(Esquema::Iniciada);
        QTemporaryDir d;
        guardar_clasificacion(0, QStringLiteral("Otra clase"), 0, 0);
        guardar_clasificacion(0, QStringLiteral("Vieja"), 1, 0);
        const int otras = contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_cod <> 1"));
        QCOMPARE(importar_clasificaciones(escribir(d, "Id;Descripcion\r\n501;Uno\r\n502;Dos\r\n"), 1, true, true), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_cod = 1")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_cod <> 1")), otras);
        // Without the title answer the title line is a line of its own and fails: nothing changes.
        QVERIFY_THROWS_EXCEPTION(ErrorBD, importar_clasificaciones(escribir(d, "Id;Descripcion\r\n503;Tres\r\n"), 1, false, true));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_cod = 1")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_id = 503")), 0);
        // A file with only its title imports nothing and is no failure; the deletion asked for is
        // not run.
        QCOMPARE(importar_clasificaciones(escribir(d, "Id;Descripcion\r\n"), 1, true, true), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_cod = 1")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_cod <> 1")), otras);
    }

    void vendedores_externos() {
        EmpresaPrueba e(Esquema::Iniciada);
        VendedorExterno v{0, QStringLiteral("V1"), QStringLiteral("Ana"), QStringLiteral("Calle"), QStringLiteral("a@b.c"),
                          QStringLiteral("1"), QString(), 5, 0};
        const int id = guardar_vendedor_externo(v);
        v.id = 0;
        guardar_vendedor_externo(v);  // two sellers may share a code
        v.id = id;
        v.estado = 1;
        v.comision = 7.5;
        guardar_vendedor_externo(v);
        const std::vector<VendedorExterno> l = leer_vendedores_externos();
        QCOMPARE(int(l.size()), 2);
        QCOMPARE(l[0].estado, 1);
        QCOMPARE(l[0].comision, 7.5);
        QCOMPARE(l[1].codigo, QStringLiteral("V1"));
    }

    // The external sellers form: a save straight after opening inserts, a double-clicked seller is
    // changed in place (its commission shown and read back in the regional form), "(Nuevo)" empties
    // the fields again, a commission that is not a number is saved as 0, and the four required
    // fields are refused empty.
    void formulario_vendedores_externos() {
        EmpresaPrueba e(Esquema::Iniciada);
        FrmVenEx f;
        // "Código", "Nombre" and "Dirección", in twips
        QCOMPARE((QList<int>{f.Lista->columnWidth(0), f.Lista->columnWidth(1), f.Lista->columnWidth(2)}),
                 (QList<int>{2646 / 15, 6174 / 15, 3528 / 15}));
        const auto llenar = [&f](const QString& cod, const QString& correo, const QString& comision) {
            f.findChild<QLineEdit*>("txtCod")->setText(cod);
            f.findChild<QLineEdit*>("txtNom")->setText(QStringLiteral("Ana"));
            f.findChild<QLineEdit*>("txtDir")->setText(QStringLiteral("Calle"));
            f.findChild<QLineEdit*>("txtCor")->setText(correo);
            f.findChild<QLineEdit*>("txtcomi")->setText(comision);
        };
        const auto doble_clic = [&f](int fila) {
            emit f.Lista->itemDoubleClicked(f.Lista->topLevelItem(fila), 0);
        };
        const auto vendedores = [] {
            QStringList r;
            for (const VendedorExterno& v : leer_vendedores_externos())
                r << QStringLiteral("%1|%2|%3").arg(v.codigo).arg(v.comision).arg(v.estado);
            return r;
        };
        llenar(QStringLiteral("V1"), QStringLiteral("a@b.c"), QStringLiteral("12,5"));
        f.cmdAdd->click();
        QCOMPARE(vendedores(), QStringList{"V1|12.5|0"});
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QCOMPARE(f.findChild<QLineEdit*>("txtCod")->text(), QString());

        doble_clic(1);
        QCOMPARE(f.findChild<QLineEdit*>("txtcomi")->text(), QStringLiteral("12,5"));
        f.cmbstatus->setCurrentIndex(1);
        f.findChild<QLineEdit*>("txtCod")->setText(QStringLiteral("V1B"));
        f.cmdAdd->click();
        QCOMPARE(vendedores(), QStringList{"V1B|12.5|1"});

        doble_clic(1);
        doble_clic(0);
        QCOMPARE(f.findChild<QLineEdit*>("txtCod")->text(), QString());
        llenar(QStringLiteral("V2"), QStringLiteral("c@d.e"), QStringLiteral("abc"));
        f.cmdAdd->click();
        QCOMPARE(vendedores(), (QStringList{"V1B|12.5|1", "V2|0|0"}));

        llenar(QStringLiteral("V3"), QString(), QStringLiteral("1"));
        guion().esperar_mensaje(QStringLiteral("Los campos en azules son obligatorios"));
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(int(leer_vendedores_externos().size()), 2);
        QCOMPARE(f.findChild<QLineEdit*>("txtCod")->text(), QStringLiteral("V3"));
    }

    // A list that cannot be read is reported in a plain box under the program's title, and the
    // form opens with its "(Nuevo)" row.
    void vendedores_externos_sin_tabla() {
        EmpresaPrueba e(Esquema::Iniciada);
        e.conexion().ejecutar(QStringLiteral("DROP TABLE vendext"));
        guion().esperar_mensaje();
        FrmVenEx f;
        QVERIFY(!guion().cajas().isEmpty());
        QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);
        QCOMPARE(guion().cajas().last().titulo, QCoreApplication::applicationName());
        guion().verificar();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        QCOMPARE(f.Lista->topLevelItem(0)->text(0), QStringLiteral("(Nuevo)"));
    }
};

MORVEL_TEST_DB(PruebaClasificaciones)
#include "prueba_clasificaciones.moc"
